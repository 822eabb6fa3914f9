// The ordered list of trail-marking kinds of one path and its text form "5;7;".
#pragma once
#include <string>
#include <string_view>
#include <vector>

class TZnaceni {
public:
    // Clears the list, then takes every ';'-ended piece: 0 and values of 100 or more are
    // skipped, the rest appended. Returns false at the first piece that is not a whole
    // number (a trailing piece without its ';' counts as such); the kinds read before stay.
    bool NactiZTextu(std::string_view text);
    // Each kind as a decimal integer followed by ';'; the empty list gives the empty text.
    std::string PrevedNaText() const;
    // A new list with the same kinds; the caller owns it.
    TZnaceni* VytvorKopii() const;

    bool Obsahuje(int druh) const;
    int VratPocet() const { return static_cast<int>(druhy_.size()); }
    // The first kind; 0 for an empty list.
    int VratPrvni() const { return druhy_.empty() ? 0 : druhy_.front(); }
    // Kind i counted from 0; 0 when i is out of range.
    int VratPolozku(int i) const;
    void Pridej(int druh) { druhy_.push_back(druh); }
    void Vyprazdni() { druhy_.clear(); }
    const std::vector<int>& Druhy() const { return druhy_; }

    bool operator==(const TZnaceni&) const = default;

private:
    std::vector<int> druhy_;
};
