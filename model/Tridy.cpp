// Base classes of the named model objects and the ordered point list with a cursor.
#include "model/Tridy.h"

#include <algorithm>
#include <utility>

#include "platform/Cisla.h"

TBody::~TBody() { SmazVse(); }

TBody::TBody(TBody&& jine) noexcept
    : kurzor_(jine.kurzor_), body_(std::move(jine.body_)), bloky_(std::move(jine.bloky_)),
      prvniBlok_(jine.prvniBlok_), hranice_(jine.hranice_)
{
    jine.body_.clear();
    jine.kurzor_ = kNic;
    jine.prvniBlok_ = 4;
    jine.hranice_ = 0;
}

TBody& TBody::operator=(TBody&& jine) noexcept
{
    if (this != &jine) {
        SmazVse();
        body_ = std::move(jine.body_);
        bloky_ = std::move(jine.bloky_);
        kurzor_ = jine.kurzor_;
        prvniBlok_ = jine.prvniBlok_;
        hranice_ = jine.hranice_;
        jine.body_.clear();
        jine.kurzor_ = kNic;
        jine.prvniBlok_ = 4;
        jine.hranice_ = 0;
    }
    return *this;
}

TBod* TBody::VratPrvni()
{
    if (body_.empty()) {
        kurzor_ = kNic;
        return nullptr;
    }
    kurzor_ = 0;
    return body_[0];
}

TBod* TBody::VratPosledni()
{
    if (body_.empty())
        return nullptr;
    kurzor_ = body_.size() - 1;
    return body_[kurzor_];
}

TBod* TBody::VratDalsi()
{
    if (kurzor_ == kNic)
        return nullptr;
    if (++kurzor_ >= body_.size()) {
        kurzor_ = kNic;
        return nullptr;
    }
    return body_[kurzor_];
}

TBod* TBody::VratPredchozi()
{
    if (kurzor_ == kNic)
        return nullptr;
    if (kurzor_ == 0 || kurzor_ > body_.size()) {
        kurzor_ = kNic;
        return nullptr;
    }
    return body_[--kurzor_];
}

TBod* TBody::VratAktualni() const { return kurzor_ < body_.size() ? body_[kurzor_] : nullptr; }

TBod* TBody::novySlot()
{
    const std::size_t n = body_.size(); // a block start
    std::unique_ptr<Blok>* b = &bloky_;
    std::size_t zacatek = 0;
    while (*b && zacatek < n) {
        zacatek += std::max(zacatek, prvniBlok_);
        b = &(*b)->dalsi;
    }
    const std::size_t velikost = std::max(n, prvniBlok_);
    if (!*b) {
        *b = std::make_unique<Blok>();
        (*b)->body = std::make_unique<TBod[]>(velikost);
    }
    hranice_ = n + velikost;
    return (*b)->body.get();
}

bool TBody::jeZacatekBloku(std::size_t i) const
{
    if (i == 0)
        return true;
    if (i % prvniBlok_ != 0)
        return false;
    const std::size_t k = i / prvniBlok_;
    return (k & (k - 1)) == 0;
}

void TBody::Rezervuj(std::size_t n)
{
    body_.reserve(n);
    if (!bloky_ && n > prvniBlok_)
        prvniBlok_ = n;
}

void TBody::Pridej(TBod* bod)
{
    if (!bod)
        return;
    Pridej(bod->x, bod->y, bod->Priznak);
    delete bod;
}

void TBody::SmazPosledni()
{
    if (body_.empty())
        return;
    body_.pop_back();
    if (jeZacatekBloku(body_.size()))
        hranice_ = body_.size();
    if (kurzor_ != kNic && kurzor_ >= body_.size())
        kurzor_ = kNic;
}

void TBody::SmazVse()
{
    body_.clear();
    bloky_.reset();
    kurzor_ = kNic;
    prvniBlok_ = 4;
    hranice_ = 0;
}

void TBody::SmazAktualni()
{
    if (kurzor_ >= body_.size()) {
        kurzor_ = kNic;
        return;
    }
    for (std::size_t i = kurzor_; i + 1 < body_.size(); ++i)
        *body_[i] = *body_[i + 1];
    body_.pop_back();
    if (jeZacatekBloku(body_.size()))
        hranice_ = body_.size();
    kurzor_ = kNic;
}

TBody* TBody::VytvorKopii()
{
    auto* kopie = new TBody;
    kopie->Rezervuj(body_.size());
    for (TBod* b = VratPrvni(); b; b = VratDalsi())
        kopie->Pridej(b->x, b->y, b->Priznak);
    return kopie;
}

bool TBody::NactiZTextu(const std::string& text)
{
    SmazVse();
    std::string a, b;
    bool ctuY = false;
    const std::string s = text + '\\';
    for (char c : s) {
        if (c != '\\') {
            (ctuY ? b : a) += c;
        } else if (!ctuY) {
            ctuY = true;
        } else {
            auto x = platform::parseDouble(a);
            auto y = platform::parseDouble(b);
            if (!x || !y)
                return false;
            Pridej(*x, *y);
            a.clear();
            b.clear();
            ctuY = false;
        }
    }
    return true;
}

std::string TBody::PrevedNaText()
{
    std::string t;
    for (TBod* b = VratPrvni(); b; b = VratDalsi()) {
        if (!t.empty())
            t += '\\';
        t += platform::formatGeneral(b->x);
        t += '\\';
        t += platform::formatGeneral(b->y);
    }
    return t;
}
