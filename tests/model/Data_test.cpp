// Tests of media items: record and journal forms, slices of the media stream, photos, texts,
// importing files and the vector of media items.
#include "model/Data.h"

#include "model/Zaznam.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <climits>
#include <filesystem>
#include <memory>

using namespace std::string_literals;

namespace {

// Text and Cesta are left at their defaults, so a test that needs them sets them afterwards.
// Offset and length default to 0 for tests that look only at the kind or the name.
TData item(int id, int druh, std::string nazev, std::int64_t pozice = 0, std::int64_t delka = 0)
{
    TData d;
    d.ID = id;
    d.Druh = druh;
    d.Nazev = std::move(nazev);
    d.Pozice = pozice;
    d.Delka = delka;
    return d;
}

// A string literal passed here ends at its first zero byte, because string_view measures it that
// way. Content with zero bytes inside, such as UTF-16 text, has to arrive as a std::string.
TProudDat bytes(std::string_view s) { return TProudDat(s.begin(), s.end()); }
std::string text(const TProudDat& p) { return std::string(p.begin(), p.end()); }

// A picture of four coloured quarters, red, green / blue, white, as JPEG bytes.
std::string quartersJpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    // The right and lower quarters take what the halving leaves over, so odd sizes are covered
    // too: a width of 5 splits into 2 and 3.
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    // Painting has to be finished before the encoder reads the image.
    p.end();
    std::string out, err;
    EXPECT_TRUE(jpeg::encode(img, 95, out, &err)) << err;
    return out;
}

// Compares colours channel by channel with a tolerance, since JPEG compression and scaling shift
// them a little: (230, 12, 8) still counts as red (255, 0, 0). The colours used in these tests
// differ from one another by 255 in at least one channel, so the tolerance cannot confuse two of
// them.
bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40; }

// A text control that remembers what it was told.
struct FakePole : TTextovePole {
    // Starts as visible, so a control found hidden afterwards was really told to hide.
    bool viditelne = true;
    // A count rather than a flag, so that a test can require exactly one clearing.
    int vymazano = 0;
    QString prosty, html;
    void NastavViditelnost(bool v) override { viditelne = v; }
    // Empties both forms. A clearing that came after the text was set would therefore lose it and
    // show up in a test.
    void Vymaz() override
    {
        ++vymazano;
        prosty.clear();
        html.clear();
    }
    // Plain text and HTML are kept apart so that a test sees which way a text was delivered.
    void NastavProstyText(const QString& t) override { prosty = t; }
    void NastavHtml(const QString& h) override { html = h; }
};

} // namespace

TEST(Data, NewItemIsEmpty)
{
    const TData d;
    EXPECT_EQ(d.ID, 0);
    EXPECT_EQ(d.Pozice, 0);
    EXPECT_EQ(d.Delka, 0);
    EXPECT_EQ(d.Druh, 0);
    EXPECT_TRUE(d.Nazev.empty() && d.Text.empty() && d.Cesta.empty());
}

TEST(Data, FieldParserTakesEveryCodeAndRefusesBadNumbers)
{
    TData d;
    // Codes 0 to 6 stand for ID, offset, length, kind, name, text and source path. Code 7 belongs
    // to no field, yet it is accepted and its value ignored, so an unfamiliar field does not stop
    // a reader.
    EXPECT_TRUE(d.NactiPole(0, "12"));
    EXPECT_TRUE(d.NactiPole(1, "5000000000")); // past 32 bits: offsets are 64-bit
    // This is 2 to the power of 32, which would become 0 if the length passed through a 32-bit
    // integer.
    EXPECT_TRUE(d.NactiPole(2, "4294967296"));
    EXPECT_TRUE(d.NactiPole(3, "4"));
    EXPECT_TRUE(d.NactiPole(4, "Hrad.jpg"));
    EXPECT_TRUE(d.NactiPole(5, "pozn\xE1mka"));
    EXPECT_TRUE(d.NactiPole(6, "/tmp/Hrad.jpg"));
    EXPECT_TRUE(d.NactiPole(7, "ignored"));
    EXPECT_EQ(d.ID, 12);
    EXPECT_EQ(d.Pozice, 5000000000LL);
    EXPECT_EQ(d.Delka, 4294967296LL);
    EXPECT_EQ(d.Druh, 4);
    EXPECT_EQ(d.Nazev, "Hrad.jpg");
    EXPECT_EQ(d.Text, "pozn\xE1mka");
    EXPECT_EQ(d.Cesta, "/tmp/Hrad.jpg");

    struct Case {
        int kod;
        const char* hodnota;
    } bad[] = {{0, ""}, {0, "1.5"}, {0, "x"}, {0, "3000000000"}, {1, "12a"}, {2, ""}, {3, "4,0"}};
    // A refused number must leave the field as it was, so each case starts from a fresh copy of
    // the filled item and checks the four numeric fields. 3000000000 is refused for the ID, which
    // is an int, though the offset above took 5000000000.
    for (const Case& c : bad) {
        TData e = d;
        EXPECT_FALSE(e.NactiPole(c.kod, c.hodnota)) << c.kod << " " << c.hodnota;
        EXPECT_EQ(e.ID, 12);
        EXPECT_EQ(e.Pozice, 5000000000LL);
        EXPECT_EQ(e.Delka, 4294967296LL);
        EXPECT_EQ(e.Druh, 4);
    }
}

TEST(Data, RecordIsWrittenInCodeOrderWithTheNameLast)
{
    TData d = item(7, 4, "Hrad.jpg", 100, 20);
    d.Text = "pozn";
    d.Cesta = "/never/written";
    std::string out;
    d.UlozZaznam(out, KonecZaznamu);
    // A field is its code byte, the value and the byte 2; the name comes after the text although
    // its code is lower, and the record's end byte takes the place of its separator. The source
    // path is not written. The literal is split because a hex escape would swallow the digit after
    // it (\x00 and 7 would merge into one byte), and the s suffix keeps the leading zero byte from
    // ending the string.
    EXPECT_EQ(out, "\x00" "7\x02" "\x01" "100\x02" "\x02" "20\x02" "\x03" "4\x02" "\x05" "pozn\x02" "\x04" "Hrad.jpg\x01"s);

    // An empty text leaves no bytes; an empty name still closes the record.
    TData e = item(1, 2, "");
    out.clear();
    // The end byte is the caller's choice: with KonecSkupiny the record closes with byte 0 instead
    // of 1, even right after the code of an empty name.
    e.UlozZaznam(out, KonecSkupiny);
    EXPECT_EQ(out, "\x00" "1\x02" "\x01" "0\x02" "\x02" "0\x02" "\x03" "2\x02" "\x04\x00"s);
}

TEST(Data, RecordsSurviveTheRecordReader)
{
    // The offset lies past 32 bits and the name has windows-1250 bytes above 127, so both must
    // pass through writing and reading unchanged.
    TData a = item(3, 1, "Le\xE8n\xE1.jpg", 6000000000LL, 321);
    a.Text = "v\xEDtr";
    TData b = item(4, 3, "popis.rtf", 0, 0);
    std::string out;
    a.UlozZaznam(out, KonecZaznamu);
    b.UlozZaznam(out, KonecZaznamu);

    std::vector<TData> read;
    TData current;
    TObsluhaZaznamu obsluha;
    // The result of the field parser is handed on to the record reader, so a bad number is
    // reported to it rather than lost here.
    obsluha.pole = [&](std::uint8_t kod, std::string_view v) { return current.NactiPole(kod, v); };
    obsluha.konecZaznamu = [&](bool) {
        read.push_back(current);
        // The reset is needed because an empty text is not written at all. Without it the second
        // item, which has no text, would keep the text of the first.
        current = TData();
    };
    // The reader gives back a value only when something went wrong, so an empty result means that
    // the whole input was read.
    ASSERT_FALSE(ProjdiZaznamy(out, obsluha).has_value());
    ASSERT_EQ(read.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const TData& want = i == 0 ? a : b;
        EXPECT_EQ(read[i].ID, want.ID);
        EXPECT_EQ(read[i].Pozice, want.Pozice);
        EXPECT_EQ(read[i].Delka, want.Delka);
        EXPECT_EQ(read[i].Druh, want.Druh);
        EXPECT_EQ(read[i].Nazev, want.Nazev);
        EXPECT_EQ(read[i].Text, want.Text);
    }
}

// The journal line carries offset and length, but reading it back does not take them over; the
// item keeps the ones it already has.
TEST(Data, JournalLineRoundTripKeepsOffsetAndLengthOfTheReader)
{
    TData d = item(7, 4, "Hrad.jpg", 100, 20);
    d.Text = "pozn";
    d.Cesta = "/tmp/Hrad.jpg";
    EXPECT_EQ(d.PrevedNaText(), "DATA|7|100|20|4|Hrad.jpg|pozn|/tmp/Hrad.jpg|");

    // The values 555 and 66 differ from the 100 and 20 in the line, so the checks below can tell
    // kept values from read ones.
    TData r = item(0, 0, "", 555, 66);
    ASSERT_TRUE(r.NactiZTextu(d.PrevedNaText()));
    EXPECT_EQ(r.ID, 7);
    EXPECT_EQ(r.Druh, 4);
    EXPECT_EQ(r.Nazev, "Hrad.jpg");
    EXPECT_EQ(r.Text, "pozn");
    EXPECT_EQ(r.Cesta, "/tmp/Hrad.jpg");
    EXPECT_EQ(r.Pozice, 555);
    EXPECT_EQ(r.Delka, 66);
}

TEST(Data, JournalLineEdgeCases)
{
    // A piece after the last '|' is dropped; fields the line lacks keep their values.
    TData a = item(1, 2, "old");
    a.Text = "keep";
    // The x and y stand where offset and length would be; they are skipped without being parsed,
    // so they do not make the line fail. The last piece, new, has no '|' after it and is dropped,
    // which is why the name stays old.
    ASSERT_TRUE(a.NactiZTextu("DATA|9|x|y|3|new"));
    EXPECT_EQ(a.ID, 9);
    EXPECT_EQ(a.Druh, 3);
    EXPECT_EQ(a.Nazev, "old");
    EXPECT_EQ(a.Text, "keep");

    // A '|' inside the name shifts the fields after it.
    TData b;
    // The name ends at the first '|', so from "a|b|c|" the name gets a, the text b and the source
    // path c.
    ASSERT_TRUE(b.NactiZTextu("DATA|1|0|0|2|a|b|c|"));
    EXPECT_EQ(b.Nazev, "a");
    EXPECT_EQ(b.Text, "b");
    EXPECT_EQ(b.Cesta, "c");

    // A bad number stops the reading there.
    TData c = item(5, 2, "n");
    EXPECT_FALSE(c.NactiZTextu("DATA|x|0|0|4|name|"));
    EXPECT_EQ(c.ID, 5);
    EXPECT_EQ(c.Nazev, "n");
    // Reading is not all or nothing: the ID 6 is stored before the kind fails, and it stays stored
    // although the call returns false. A caller that needs the old item after a failure has to
    // keep a copy.
    EXPECT_FALSE(c.NactiZTextu("DATA|6|0|0|four|name|"));
    EXPECT_EQ(c.ID, 6);
    EXPECT_EQ(c.Nazev, "n");

    // The first five characters are skipped unread, and a short line changes nothing.
    TData e;
    EXPECT_TRUE(e.NactiZTextu("XXXXX8|"));
    EXPECT_EQ(e.ID, 8);
    // The line is shorter than the five characters to be skipped, which still counts as success.
    EXPECT_TRUE(e.NactiZTextu("DAT"));
    EXPECT_EQ(e.ID, 8);
}

TEST(Data, KindNamesAndListRow)
{
    // Kinds 1 and 4 are the summer and winter photo, 2 and 3 the plain and rich text. Any kind
    // outside 1 to 4 tried here, even a negative or huge one, gives an empty name instead of
    // failing.
    struct Case {
        int druh;
        std::string nazev;
    } cases[] = {{1, "jpg letn\xED"}, {2, "txt"}, {3, "rtf"}, {4, "jpg zimn\xED"}, {0, ""}, {5, ""}, {-1, ""}, {INT_MAX, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(item(1, c.druh, "n").VratNazevDruhu(), c.nazev) << c.druh;

    TData d = item(12, 4, "Hrad.jpg", 5000000000LL, 20);
    d.Text = "pozn";
    platform::TRadek radek;
    // The row already has a column, which must be replaced and not added to; otherwise the five
    // values would be shifted by one.
    radek.PridejSubItem("stale");
    d.ZobrazVSeznamu(radek);
    EXPECT_EQ(radek.Caption, "Hrad.jpg");
    EXPECT_EQ(radek.SubItems, (std::vector<std::string>{"12", "5000000000", "20", "jpg zimn\xED", "pozn"}));
    // The row points to the item itself and not to a copy, so the item has to live as long as the
    // row is used.
    EXPECT_EQ(radek.Data, &d);
}

TEST(Data, CopyLeavesTheSourcePathBehind)
{
    TData d = item(3, 2, "a.txt", 10, 4);
    d.Text = "t";
    d.Cesta = "/x/a.txt";
    // The copy is a new object that belongs to the caller; here unique_ptr takes it over and frees
    // it.
    std::unique_ptr<TData> k(d.VytvorKopii());
    EXPECT_EQ(k->ID, 3);
    EXPECT_EQ(k->Druh, 2);
    EXPECT_EQ(k->Nazev, "a.txt");
    EXPECT_EQ(k->Text, "t");
    EXPECT_EQ(k->Pozice, 10);
    EXPECT_EQ(k->Delka, 4);
    EXPECT_TRUE(k->Cesta.empty());
}

// A slice is valid when offset and length are not negative and their sum does not pass the
// stream's size. An empty slice right at the end, 10+0 in 10, is still valid. The INT64_MAX cases
// require a check that does not simply add the two, since the sum would overflow.
TEST(Data, SliceCheckRefusesEverythingOutsideTheStream)
{
    struct Case {
        std::int64_t o, l;
        std::size_t s;
        bool ok;
    } cases[] = {
        {0, 0, 0, true},        {0, 10, 10, true},        {9, 1, 10, true},  {10, 0, 10, true},
        {10, 1, 10, false},     {0, 11, 10, false},       {-1, 1, 10, false}, {1, -1, 10, false},
        {INT64_MAX, 1, 10, false}, {1, INT64_MAX, 10, false}, {INT64_MAX, INT64_MAX, 10, false},
    };
    for (const Case& c : cases) {
        TData d = item(1, 4, "x", c.o, c.l);
        EXPECT_EQ(d.MaPlatnyUsek(c.s), c.ok) << c.o << "+" << c.l << " in " << c.s;
    }
}

// Cutting is more lenient than MaPlatnyUsek: a slice that runs past the end is shortened to what
// exists. For 5+10 in ten bytes the bytes from 5 on go and ABCDE stays, though the check above
// would refuse such a slice.
TEST(Data, CuttingASliceOutOfTheStream)
{
    struct Case {
        std::int64_t o, l;
        const char* zbyva;
    } cases[] = {
        {0, 3, "DEFGHIJ"},          // first item
        {7, 3, "ABCDEFG"},          // last item
        {3, 2, "ABCFGHIJ"},         // inside
        {0, 10, ""},                // the only item
        {5, 10, "ABCDE"},           // runs past the end: the bytes before it stay
        {12, 2, "ABCDEFGHIJ"},      // wholly past the end
        {2, INT64_MAX, "AB"},       // the end would overflow
        {INT64_MAX, INT64_MAX, "ABCDEFGHIJ"},
        {-1, 3, "ABCDEFGHIJ"},      // negative: nothing to cut
        {3, -2, "ABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        TData d = item(1, 4, "x", c.o, c.l);
        // The stream is handed over by unique_ptr and the result is handed back the same way, so
        // the caller goes on with the returned one. The item's own offset and length are not
        // touched by the cut.
        auto novy = d.OdstranZDat(std::make_unique<TProudDat>(bytes("ABCDEFGHIJ")));
        ASSERT_TRUE(novy);
        EXPECT_EQ(text(*novy), c.zbyva) << c.o << "+" << c.l;
        EXPECT_EQ(d.Pozice, c.o);
        EXPECT_EQ(d.Delka, c.l);
    }
    // No stream in gives no stream out, without a failure.
    EXPECT_EQ(item(1, 4, "x", 0, 1).OdstranZDat(nullptr), nullptr);
}

// A photo wider than it is high is scaled when it is wider than the box, a higher one when it is
// higher than the box; the other side follows and may overflow. 4000 x 3000 in 200 x 100 becomes
// 200 wide and 200*3000/4000 = 150 high, and y = (100-150)/2 = -25. Halves are cut off towards 0:
// a width of 75 gives x = 62, not 62.5, and a height of 193 gives y = -46. Smaller photos are
// centred and never enlarged.
TEST(Data, PhotoPlacement)
{
    struct Case {
        int w, h, bw, bh;
        PhotoPlacement want;
    } cases[] = {
        {4000, 3000, 200, 100, {0, -25, 200, 150, true}},  // fitted by width, still taller than the box
        {3000, 4000, 200, 100, {62, 0, 75, 100, true}},    // fitted by height
        {500, 500, 200, 100, {-150, -200, 500, 500, false}}, // square: never scaled
        {300, 290, 200, 100, {0, -46, 200, 193, true}},    // halving a negative truncates towards 0
        {150, 80, 200, 100, {25, 10, 150, 80, false}},     // smaller than the box
        {200, 150, 200, 100, {0, -25, 200, 150, false}},   // as wide as the box: not scaled
        {100, 400, 300, 100, {137, 0, 25, 100, true}},
        {401, 300, 400, 300, {0, 0, 400, 299, true}},      // trunc of 299.25
    };
    for (const Case& c : cases) {
        const PhotoPlacement p = placePhoto(c.w, c.h, c.bw, c.bh);
        EXPECT_EQ(p.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(p.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.want.height) << c.w << "x" << c.h;
        EXPECT_EQ(p.scaled, c.want.scaled) << c.w << "x" << c.h;
    }
}

TEST(Data, PhotoIsDrawnIntoItsPlaceOffscreen)
{
    // Each photo sits in the stream between other bytes, as in an area's media file.
    struct Case {
        int w, h;
        std::vector<std::pair<QPoint, QColor>> pixels; // in the 200 x 100 canvas
    } cases[] = {
        // 400 x 300 is drawn 200 x 150 at (0, -25): the canvas shows rows 25..124 of it.
        {400, 300, {{{50, 20}, Qt::red}, {{150, 20}, Qt::green}, {{50, 80}, Qt::blue}, {{150, 80}, Qt::white}}},
        // 300 x 400 is drawn 75 x 100 at (62, 0).
        {300, 400, {{{58, 50}, Qt::black}, {{70, 20}, Qt::red}, {{130, 20}, Qt::green}, {{70, 80}, Qt::blue}, {{141, 50}, Qt::black}}},
        // 50 x 50 is drawn unscaled at (75, 25).
        {50, 50, {{{72, 50}, Qt::black}, {{80, 30}, Qt::red}, {{120, 30}, Qt::green}, {{80, 70}, Qt::blue}, {{120, 70}, Qt::white}, {{100, 78}, Qt::black}}},
    };
    for (const Case& c : cases) {
        const std::string jpg = quartersJpeg(c.w, c.h);
        TProudDat proud = bytes("junk" + jpg + "more");
        // The offset 4 skips the four bytes of "junk", and the length stops before "more", so the
        // photo is decoded from its slice alone.
        TData d = item(1, 4, "f", 4, static_cast<std::int64_t>(jpg.size()));
        QImage canvas(200, 100, QImage::Format_RGB32);
        // A new QImage has undefined content. The black fill also makes the margins checkable: the
        // photo has no black, so a black pixel means that nothing was drawn there.
        canvas.fill(Qt::black);
        QPainter p(&canvas);
        std::string chyba;
        ASSERT_TRUE(d.VykresliFotku(p, 200, 100, &proud, &chyba)) << chyba;
        // The painter is closed before the pixels are read back from the canvas.
        p.end();
        for (const auto& [pt, colour] : c.pixels)
            EXPECT_TRUE(near(canvas.pixelColor(pt), colour))
                << c.w << "x" << c.h << " at " << pt.x() << "," << pt.y() << " got " << canvas.pixelColor(pt).name().toStdString();
    }
}

TEST(Data, PhotoThatCannotBeDrawnGivesAnErrorAndDrawsNothing)
{
    const std::string jpg = quartersJpeg(40, 30);
    TProudDat proud = bytes(jpg);
    // Only the first two bytes of the JPEG are kept, followed by filler. The slice itself is
    // valid, so this case gets past the range check and fails in decoding.
    TProudDat damaged = bytes(jpg.substr(0, 2) + std::string(300, 'x'));
    struct Case {
        const char* what;
        const TProudDat* proud;
        std::int64_t o, l;
    } cases[] = {
        {"no stream", nullptr, 0, 10},
        {"past the end", &proud, 1, static_cast<std::int64_t>(jpg.size())},
        {"negative offset", &proud, -1, 10},
        {"not a picture", &damaged, 0, static_cast<std::int64_t>(damaged.size())},
        {"empty slice", &proud, 0, 0},
    };
    // The error has to be reported in both ways, by the return value and by a message. The centre
    // pixel staying black shows that nothing was painted before the failure was found.
    for (const Case& c : cases) {
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter p(&canvas);
        std::string chyba;
        EXPECT_FALSE(item(1, 4, "f", c.o, c.l).VykresliFotku(p, 20, 20, c.proud, &chyba)) << c.what;
        p.end();
        EXPECT_FALSE(chyba.empty()) << c.what;
        EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::black)) << c.what;
    }
}

TEST(Data, SavingTheBytesToAFile)
{
    testsupport::ScratchDir dir;
    const TProudDat proud = bytes("0123456789");
    const auto file = dir / "out.txt";

    // Five bytes from offset 2 are 2, 3, 4, 5 and 6.
    EXPECT_TRUE(item(1, 2, "x", 2, 5).UlozDoSouboru(file, &proud));
    EXPECT_EQ(testsupport::readFile(file), "23456");
    EXPECT_TRUE(item(1, 2, "x", 8, 2).UlozDoSouboru(file, &proud)); // replaces
    EXPECT_EQ(testsupport::readFile(file), "89");

    // A bad slice or an unwritable place fails and leaves the old file as it was.
    EXPECT_FALSE(item(1, 2, "x", 8, 3).UlozDoSouboru(file, &proud));
    // The sum -1+3 would fit into the stream, so the negative offset has to be refused on its own.
    EXPECT_FALSE(item(1, 2, "x", -1, 3).UlozDoSouboru(file, &proud));
    EXPECT_EQ(testsupport::readFile(file), "89");
    // The missing folder is not created for the file; the call fails instead.
    EXPECT_FALSE(item(1, 2, "x", 0, 3).UlozDoSouboru(dir / "missing" / "out.txt", &proud));
    EXPECT_FALSE(item(1, 2, "x", 0, 3).UlozDoSouboru(dir.path(), &proud)); // a folder
    // Only out.txt may be left in the folder. A temporary file remaining after one of the failed
    // writes would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no temporary left

    // Without a stream nothing is written and nothing failed.
    EXPECT_TRUE(item(1, 2, "x", 0, 3).UlozDoSouboru(dir / "none.txt", nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.txt"));
}

TEST(Data, TextsAreShownInTheirControl)
{
    // The \'xx escapes are windows-1250 bytes, 9a for š, e9 for é and ed for í, and \par ends a
    // paragraph, which shows as a line break in the expected text.
    const std::string rtf = "{\\rtf1 {\\b Hrad} \\'9ailh\\'e9\\par dal\\'9a\\'ed}";
    struct Case {
        const char* what;
        int druh;
        std::string obsah;
        bool memo, bohaty;
        QString want; // the memo's text, or the rich text's plain form
    } cases[] = {
        {"windows-1250", 2, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\nsecond\rthird\n", true, false,
         QString::fromUtf8("Žluťoučký kůň\nsecond\nthird\n")},
        {"UTF-8 with its mark", 2, "\xEF\xBB\xBF\xC5\xBD" "ab", true, false, QString::fromUtf8("Žab")},
        {"UTF-16 little-endian", 2, "\xFF\xFE\x7D\x01" "a\0"s, true, false, QString::fromUtf8("Ža")},
        {"UTF-16 big-endian", 2, "\xFE\xFF\x01\x7D\0a"s, true, false, QString::fromUtf8("Ža")},
        {"rich text", 3, rtf, false, true, QString::fromUtf8("Hrad šilhé\ndalší")},
        {"photo", 4, "xx", false, false, QString()},
        {"unknown kind", 0, "xx", false, false, QString()},
    };
    // A plain text is decoded by its byte order mark and read as windows-1250 when it has none; in
    // the UTF-16 cases the bytes 7D 01 and 01 7D both give U+017D, Ž. The carriage returns, alone
    // or before a line feed, become one line feed. Photos and unknown kinds hide both controls.
    for (const Case& c : cases) {
        // The marks around the content would appear in the shown text if the slice were taken a
        // byte too early or too late.
        TProudDat proud = bytes("<<" + c.obsah + ">>");
        FakePole memo, bohaty;
        item(1, c.druh, "t", 2, static_cast<std::int64_t>(c.obsah.size())).ZobrazText(memo, bohaty, &proud);
        EXPECT_EQ(memo.viditelne, c.memo) << c.what;
        EXPECT_EQ(bohaty.viditelne, c.bohaty) << c.what;
        if (c.memo) {
            // The memo must be cleared once, and before the text is set, because clearing the fake
            // control would also wipe the text checked next.
            EXPECT_EQ(memo.vymazano, 1) << c.what;
            EXPECT_EQ(memo.prosty, c.want) << c.what;
        }
        if (c.bohaty) {
            // The HTML is loaded into a document and compared as plain text, so the test does not
            // depend on the exact markup produced.
            QTextDocument doc;
            doc.setHtml(bohaty.html);
            EXPECT_EQ(doc.toPlainText(), c.want) << c.what;
        }
    }

    // A slice outside the stream, or no stream, shows nothing.
    TProudDat proud = bytes("abc");
    // The slice 1+5 ends at 6, past the three bytes of the stream. The casts give both list
    // elements the same type, which the loop over a braced list needs.
    for (const TProudDat* p : {static_cast<const TProudDat*>(&proud), static_cast<const TProudDat*>(nullptr)}) {
        FakePole memo, bohaty;
        item(1, 2, "t", 1, 5).ZobrazText(memo, bohaty, p);
        EXPECT_FALSE(memo.viditelne);
        EXPECT_FALSE(bohaty.viditelne);
        EXPECT_TRUE(memo.prosty.isEmpty());
    }
}

TEST(Data, ImportingAFileAppendsItAndSetsTheKindFromTheExtension)
{
    testsupport::ScratchDir dir;
    struct Case {
        const char* soubor;
        int druhPred, druhPo;
    } cases[] = {
        {"Hrad.JPG", 0, 4}, {"Hrad.jpeg", 2, 4}, {"popis.TxT", 0, 2}, {"popis.rtf", 4, 3},
        {"obraz.png", 2, 2}, {"bez", 3, 3},
    };
    // The extension is matched without regard to case. An unknown or missing one keeps the kind
    // the item had before: obraz.png stays 2 and bez stays 3.
    for (const Case& c : cases) {
        const auto file = dir / c.soubor;
        testsupport::writeFile(file, "DATA");
        TProudDat proud = bytes("abc");
        TData d;
        d.Druh = c.druhPred;
        ASSERT_TRUE(d.NactiZeSouboru(proud, file, 42)) << c.soubor;
        EXPECT_EQ(d.Druh, c.druhPo) << c.soubor;
        EXPECT_EQ(d.ID, 42);
        // The file goes to the end of the stream, so its offset is the old size, 3 for "abc", and
        // the bytes already there do not move.
        EXPECT_EQ(d.Pozice, 3);
        EXPECT_EQ(d.Delka, 4);
        EXPECT_EQ(text(proud), "abcDATA");
        EXPECT_EQ(d.Nazev, c.soubor);
        EXPECT_EQ(d.Cesta, platform::utf8ToCp1250(file.string()));
    }

    // A name and a source path already set stay; a name in UTF-8 arrives in windows-1250.
    const auto czech = dir / "Žďár.txt";
    testsupport::writeFile(czech, "x");
    TProudDat proud;
    TData d;
    ASSERT_TRUE(d.NactiZeSouboru(proud, czech, 1));
    // In windows-1250 Ž is 8E, ď is EF and á is E1, one byte for each letter, where the file name
    // in UTF-8 has two.
    EXPECT_EQ(d.Nazev, "\x8E\xEF\xE1r.txt");
    EXPECT_EQ(d.Pozice, 0);
    TData e;
    e.Nazev = "vlastni";
    e.Cesta = "/puvodni";
    ASSERT_TRUE(e.NactiZeSouboru(proud, czech, 2));
    EXPECT_EQ(e.Nazev, "vlastni");
    EXPECT_EQ(e.Cesta, "/puvodni");
    // The stream already holds the single byte of the first import, so the second one starts at 1.
    EXPECT_EQ(e.Pozice, 1);

    // A file that cannot be read changes nothing.
    TData f = item(5, 2, "n", 7, 8);
    std::string chyba;
    // The .jpg extension would make the kind 4; that it stays 2 shows that the kind is not set
    // before the file has been read.
    EXPECT_FALSE(f.NactiZeSouboru(proud, dir / "missing.jpg", 9, &chyba));
    EXPECT_FALSE(chyba.empty());
    EXPECT_EQ(f.ID, 5);
    EXPECT_EQ(f.Druh, 2);
    EXPECT_EQ(f.Pozice, 7);
    EXPECT_EQ(f.Delka, 8);
    EXPECT_EQ(text(proud), "xx");
}

TEST(MediaVector, CountsAndIndexedAccessByKind)
{
    TData a = item(1, 4, "a"), b = item(2, 2, "b"), c = item(3, 1, "c"), d = item(4, 3, "d"), e = item(5, 4, "e"),
          f = item(6, 0, "f");
    TUkazateleNaData v;
    for (TData* x : {&a, &b, &c, &d, &e, &f})
        v.Pridej(x);
    EXPECT_EQ(v.VratPocet(), 6);
    // Only kind 4 counts as a photo here; summer photos, kind 1, have their own count. Texts are
    // kinds 2 and 3 together, and the item of kind 0 appears only in the total.
    EXPECT_EQ(v.VratPocetFotek(), 2);
    EXPECT_EQ(v.VratPocetLetnichFotek(), 1);
    EXPECT_EQ(v.VratPocetTextu(), 2);
    EXPECT_EQ(v.VratFotku(0), &a);
    // The index runs over the photos alone and not over positions in the vector: e is the fifth
    // item but photo 1. An index outside the range gives a null pointer.
    EXPECT_EQ(v.VratFotku(1), &e);
    EXPECT_EQ(v.VratFotku(2), nullptr);
    EXPECT_EQ(v.VratFotku(-1), nullptr);
    EXPECT_EQ(v.VratText(0), &b);
    EXPECT_EQ(v.VratText(1), &d);
    EXPECT_EQ(v.VratText(2), nullptr);
    EXPECT_EQ(v.VratPolozku(5), &f);
    EXPECT_EQ(v.VratPolozku(6), nullptr);
    EXPECT_EQ(v.VratPolozku(-1), nullptr);

    // Removal uses the same numbering within the kind, so this takes out e and the next line takes
    // out b. The rest keep their order.
    v.OdstranFotku(1);
    v.OdstranText(0);
    v.OdstranFotku(5); // not that many: nothing
    v.OdstranText(-1);
    EXPECT_EQ(v.Polozky(), (std::vector<TData*>{&a, &c, &d, &f}));

    TUkazateleNaData bezFotek;
    bezFotek.Pridej(&b);
    bezFotek.Pridej(&c);
    // The vector is not empty, but a text and a summer photo do not count for VratFotku.
    EXPECT_EQ(bezFotek.VratFotku(0), nullptr);
}

TEST(MediaVector, RemovingAndCopyingNeverDeleteItems)
{
    TData a = item(1, 4, "a"), b = item(2, 2, "b"), x = item(3, 2, "x");
    TUkazateleNaData v;
    v.Pridej(&a);
    v.Pridej(&b);
    // The same item may be in the vector more than once; adding does not look for duplicates.
    v.Pridej(&a);
    v.Odstran(&x); // not there: unchanged
    EXPECT_EQ(v.Polozky(), (std::vector<TData*>{&a, &b, &a}));
    v.Odstran(&a); // the first occurrence only
    EXPECT_EQ(v.Polozky(), (std::vector<TData*>{&b, &a}));

    // The copy has its own list of the same pointers; the items themselves are not duplicated.
    std::unique_ptr<TUkazateleNaData> k(v.VytvorKopii());
    EXPECT_EQ(k->Polozky(), v.Polozky());
    k.reset(); // destroying a copy leaves the items alive (they live on this stack)
    v.Vyprazdni();
    EXPECT_EQ(v.VratPocet(), 0);
    EXPECT_EQ(a.Nazev, "a");
}

TEST(MediaVector, DeleteAllFreesEachItemOnce)
{
    // Run under AddressSanitizer: a second delete of the doubled item would be reported.
    TUkazateleNaData v;
    // The items come from new because SmazVse deletes them, unlike Vyprazdni, which only empties
    // the list. After SmazVse the pointers a and b must not be used.
    auto* a = new TData(item(1, 4, "a"));
    auto* b = new TData(item(2, 2, "b"));
    v.Pridej(a);
    v.Pridej(b);
    v.Pridej(a);
    // A null pointer may be stored as well, and deleting everything has to cope with it.
    v.Pridej(nullptr);
    v.SmazVse();
    EXPECT_EQ(v.VratPocet(), 0);
    v.SmazVse(); // an empty vector again: nothing
}

// Every place holds one of these and nearly all stay empty: an empty vector costs one word, and
// reading it shows one empty vector shared by all rather than one of its own.
TEST(MediaVector, AnEmptyVectorIsOneWordAndOnlyTheFirstItemGivesItAVectorOfItsOwn)
{
    EXPECT_EQ(sizeof(TUkazateleNaData), sizeof(void*));
    TData a = item(1, 4, "a"), b = item(2, 2, "b");
    TUkazateleNaData v, w;
    const TUkazateleNaData& cteni = v;
    // Equal addresses show that both empty vectors hand out the same shared one.
    EXPECT_EQ(&cteni.Polozky(), &w.Polozky());
    EXPECT_EQ(cteni.VratPolozku(0), nullptr);
    EXPECT_EQ(cteni.NajdiPodleNazvu("a"), nullptr);
    EXPECT_EQ(cteni.PrevedNaText(), "");
    // These calls must not give the vector storage of its own, so the address is compared again
    // after them.
    v.Vyprazdni(); // emptying or deleting an empty vector makes nothing
    v.SmazVse();
    v.Odstran(&a);
    v.OdstranFotku(0);
    EXPECT_EQ(&v.Polozky(), &w.Polozky());
    TUkazateleNaData kopiePrazdneho(v);
    EXPECT_EQ(&kopiePrazdneho.Polozky(), &w.Polozky());

    v.Pridej(&a);
    EXPECT_NE(&v.Polozky(), &w.Polozky());
    EXPECT_TRUE(w.Polozky().empty());
    // A vector that had items keeps its own: a reference taken then sees what comes later.
    const std::vector<TData*>& polozky = v.Polozky();
    // Emptying has to clear the vector's own storage in place. If it went back to the shared empty
    // one, the reference taken above would not see the item added next.
    v.Vyprazdni();
    v.Pridej(&b);
    EXPECT_EQ(polozky, (std::vector<TData*>{&b}));

    // Copies by construction and assignment are separate vectors with the same items.
    TUkazateleNaData kopie(v);
    w = v;
    v.Pridej(&a);
    EXPECT_EQ(kopie.Polozky(), (std::vector<TData*>{&b}));
    EXPECT_EQ(w.Polozky(), (std::vector<TData*>{&b}));
    // Assigning an empty vector over a filled one must drop the old items, although the source has
    // no storage of its own to copy from.
    w = kopiePrazdneho;
    EXPECT_EQ(w.VratPocet(), 0);
    TUkazateleNaData presunuty(std::move(v));
    EXPECT_EQ(presunuty.Polozky(), (std::vector<TData*>{&b, &a}));
}

TEST(MediaVector, FindingByNameAndTheNameListForm)
{
    TData foto = item(1, 4, "Hrad"), letni = item(2, 1, "Les"), txt = item(3, 2, "popis"),
          jpgName = item(4, 4, "Most.jpg");
    TUkazateleNaData v;
    for (TData* x : {&foto, &letni, &txt, &jpgName})
        v.Pridej(x);
    // Names are compared exactly, including case. Photos of both kinds are also found by their
    // name with .jpg added, so Hrad.jpg finds Hrad and Most.jpg.jpg finds Most.jpg, while
    // popis.jpg finds nothing because popis is a text.
    struct Case {
        const char* nazev;
        TData* want;
    } cases[] = {
        {"Hrad", &foto},    {"Hrad.jpg", &foto}, {"Les.jpg", &letni}, {"popis", &txt},
        {"popis.jpg", nullptr}, {"hrad", nullptr}, {"Hrad.JPG", nullptr}, {"Most.jpg", &jpgName},
        {"Most.jpg.jpg", &jpgName}, {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(v.NajdiPodleNazvu(c.nazev), c.want) << c.nazev;

    EXPECT_EQ(v.PrevedNaText(), "Hrad;Les;popis;Most.jpg;");
    EXPECT_EQ(TUkazateleNaData().PrevedNaText(), "");

    TUkazateleNaData mista;
    mista.Pridej(&letni);
    // The list replaces what the vector held, so Les is gone from it. The unknown name nic is
    // skipped, and the last Les is dropped because no semicolon follows it.
    mista.NactiZTextu("popis;nic;Hrad.jpg;Les", v);
    EXPECT_EQ(mista.Polozky(), (std::vector<TData*>{&txt, &foto}));

    // Reading a vector against itself still finds its own items.
    v.NactiZTextu("Les;Hrad;", v);
    EXPECT_EQ(v.Polozky(), (std::vector<TData*>{&letni, &foto}));
}

TEST(Data, TextsReachRealTextWidgetsThroughTheAdapter)
{
    const std::string plain = "prvn\xED\r\ndruh\xFD";
    const std::string rtf = "{\\rtf1 {\\b tu\\'e8n\\'e9}}";
    TProudDat proud = bytes(plain + rtf);
    QPlainTextEdit memoWidget;
    QTextEdit richWidget;
    // The old content must be gone once the first text is shown.
    memoWidget.setPlainText("old");
    TTextovePoleWidgetu<QPlainTextEdit> memo(&memoWidget);
    TTextovePoleWidgetu<QTextEdit> rich(&richWidget);

    item(1, 2, "t", 0, static_cast<std::int64_t>(plain.size())).ZobrazText(memo, rich, &proud);
    EXPECT_FALSE(memoWidget.isHidden());
    EXPECT_TRUE(richWidget.isHidden());
    EXPECT_EQ(memoWidget.toPlainText(), QString::fromUtf8("první\ndruhý"));

    // The second item starts where the first ends, and the same pair of controls swaps its
    // visibility.
    item(2, 3, "r", static_cast<std::int64_t>(plain.size()), static_cast<std::int64_t>(rtf.size()))
        .ZobrazText(memo, rich, &proud);
    EXPECT_TRUE(memoWidget.isHidden());
    EXPECT_FALSE(richWidget.isHidden());
    EXPECT_EQ(richWidget.toPlainText(), QString::fromUtf8("tučné"));
    QTextCursor c(richWidget.document());
    // The format of a cursor is that of the character before it, here the u. Its weight shows that
    // bold survives the way from RTF through HTML into the real widget.
    c.setPosition(2);
    EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
}
