// ZIP archives: members by exact names, damaged archives, unsafe member names.
#include <gtest/gtest.h>

#include "platform/Zip.h"
#include "tests/support/TestSupport.h"

// Writes archives with zapisZip into a scratch folder and reads them back through TZip, first
// whole and then damaged on purpose. Otevri takes the bytes of the archive, not a path, and Precti
// then gives one member or nothing along with a reason. The last test checks the separate rule for
// which member names may become file names.
TEST(Zip, WrittenMembersReadBackByTheirExactNames) {
    testsupport::ScratchDir d;
    std::string velky(300000, '\0');
    // The bytes run through 0 to 250, zeros included, so a member cut at a zero byte would show.
    for (std::size_t i = 0; i < velky.size(); ++i) velky[i] = static_cast<char>(i * 7 % 251);
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(d / "a.zip", {{"12.obl", "area"}, {"12.dat", velky}, {"x/12.trt", "t"}}, chyba))
        << chyba;
    platform::TZip z;
    ASSERT_TRUE(z.Otevri(testsupport::readFile(d / "a.zip"), chyba)) << chyba;
    EXPECT_EQ(z.Nazvy(), (std::vector<std::string>{"12.obl", "12.dat", "x/12.trt"}));
    EXPECT_EQ(z.Precti("12.obl", chyba).value_or("?"), "area");
    EXPECT_EQ(z.Precti("12.dat", chyba).value_or("?"), velky);
    // No pattern, no case folding, no folder stripping.
    for (const char* jm : {"12.OBL", "*.obl", "12.trt", "obl", ""}) {
        SCOPED_TRACE(jm);
        EXPECT_FALSE(z.Precti(jm, chyba).has_value());
        EXPECT_FALSE(chyba.empty());
    }
    // The member has 300000 bytes; over a limit of 1000 it is refused, not shortened.
    EXPECT_FALSE(z.Precti("12.dat", chyba, 1000).has_value()); // over the caller's limit
}

TEST(Zip, DamagedArchivesAreRefused) {
    testsupport::ScratchDir d;
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(d / "a.zip", {{"1.obl", std::string(5000, 'q')}}, chyba));
    const std::string dobry = testsupport::readFile(d / "a.zip");
    platform::TZip z;
    EXPECT_FALSE(z.Otevri("", chyba));
    EXPECT_FALSE(z.Otevri("PK\x03\x04 not really", chyba));
    // The central directory stands at the end of a ZIP file, so half an archive has lost it.
    EXPECT_FALSE(z.Otevri(dobry.substr(0, dobry.size() / 2), chyba));
    // The deflated data damaged in the middle: the archive opens, the member does not read.
    std::string zkazeny = dobry;
    // A local header takes 30 bytes and the name "1.obl" 5, so the data begins about byte 35, just
    // before the flipped range.
    for (std::size_t i = 40; i < 60 && i < zkazeny.size(); ++i) zkazeny[i] = static_cast<char>(zkazeny[i] ^ 0x5A);
    // Refusal at either stage is accepted: the flipped bytes may also reach the records behind the
    // short data.
    if (z.Otevri(zkazeny, chyba)) EXPECT_FALSE(z.Precti("1.obl", chyba).has_value());
}

TEST(Zip, MemberNamesThatLeaveTheFolderAreUnsafe) {
    for (const char* jm : {"../x.obl", "a/b.obl", "a\\b.obl", "/etc/x.obl", "C:x.obl", "..", "", "."})
        EXPECT_FALSE(platform::jeBezpecneJmenoClenu(jm)) << jm;
    // A leading dot or a space is allowed; only the names "." and ".." themselves are refused
    // above.
    for (const char* jm : {"12.obl", "7.dat", "a b.trt", ".skryty"}) EXPECT_TRUE(platform::jeBezpecneJmenoClenu(jm)) << jm;
}
