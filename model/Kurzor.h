// A cursor over a list of pointers, shared by the owning map lists for their walk and removals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/TabulkaKlicu.h"

// Pointers met so far, for telling an entry's first appearance from a repeated one, sized once
// for the expected count, where a node-based set allocates for every pointer.
class TMnozinaUkazatelu {
public:
    explicit TMnozinaUkazatelu(std::size_t pocet) { videne_.rezervuj(pocet); }

    // True the first time a pointer other than null is given.
    bool Pridej(const void* p)
    {
        if (!p || videne_.najdi(p))
            return false;
        videne_.vloz(p, true);
        return true;
    }

private:
    TTabulkaKlicu<const void*, bool> videne_;
};

// The entries sit in one vector (no allocation per entry; a walk reads them in a row) and the
// cursor is an index into it, moved along when an entry before it is inserted or removed, so it
// keeps standing on the same element as a list iterator would.
// The cursor stands on an element or is unset (the list's end). Walking past either end, or
// back from the first element, unsets it; removing the element it stands on unsets it too.
template <class T>
class TKurzorSeznamu {
public:
    using Seznam = std::vector<T*>;
    static constexpr std::size_t Nikde = static_cast<std::size_t>(-1);

    explicit TKurzorSeznamu(Seznam& seznam) : seznam_(seznam) {}
    TKurzorSeznamu(const TKurzorSeznamu&) = delete;
    TKurzorSeznamu& operator=(const TKurzorSeznamu&) = delete;

    T* Prvni()
    {
        kurzor_ = seznam_.empty() ? Nikde : 0;
        return Aktualni();
    }

    T* Posledni()
    {
        if (seznam_.empty())
            return nullptr;
        kurzor_ = seznam_.size() - 1;
        return seznam_[kurzor_];
    }

    T* Dalsi()
    {
        if (kurzor_ == Nikde)
            return nullptr;
        if (++kurzor_ >= seznam_.size())
            kurzor_ = Nikde;
        return Aktualni();
    }

    T* Predchozi()
    {
        if (kurzor_ == Nikde)
            return nullptr;
        if (kurzor_ == 0) {
            kurzor_ = Nikde;
            return nullptr;
        }
        return seznam_[--kurzor_];
    }

    T* Aktualni() const { return kurzor_ != Nikde ? seznam_[kurzor_] : nullptr; }

    void Nastav(std::size_t i) { kurzor_ = i < seznam_.size() ? i : Nikde; }
    void Zrus() { kurzor_ = Nikde; }

    // Inserts before entry i (at the end when i is the count).
    void Vloz(std::size_t i, T* polozka)
    {
        seznam_.insert(seznam_.begin() + static_cast<std::ptrdiff_t>(i), polozka);
        if (kurzor_ != Nikde && i <= kurzor_)
            ++kurzor_;
    }

    // Erases entry i.
    void Vyjmi(std::size_t i)
    {
        if (kurzor_ != Nikde) {
            if (i == kurzor_)
                kurzor_ = Nikde;
            else if (i < kurzor_)
                --kurzor_;
        }
        seznam_.erase(seznam_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Erases the last element; false when the list is empty.
    bool OdstranPosledni()
    {
        if (seznam_.empty())
            return false;
        Vyjmi(seznam_.size() - 1);
        return true;
    }

    // Erases every element equal to the pointer, in one pass, and returns how many there were.
    // A prefix length given in `delkaZacatku` shrinks by the elements erased from that prefix.
    int OdstranVsechny(const T* polozka, std::size_t* delkaZacatku = nullptr)
    {
        return OdstranKdyz([polozka](const T* x) { return x == polozka; }, delkaZacatku);
    }

    // Erases, in one pass, every element for which `pryc` is true, asking once per element in
    // list order, and returns how many went; the others keep their order and the cursor stays
    // on its element (unset when that goes). `delkaZacatku` as above.
    template <class Pred>
    int OdstranKdyz(Pred pryc, std::size_t* delkaZacatku = nullptr)
    {
        std::size_t zapis = 0;
        std::size_t kurzor = kurzor_;
        std::size_t zacatek = delkaZacatku ? *delkaZacatku : 0;
        for (std::size_t i = 0; i < seznam_.size(); ++i) {
            if (!pryc(seznam_[i])) {
                if (i == kurzor_)
                    kurzor = zapis;
                seznam_[zapis++] = seznam_[i];
                continue;
            }
            if (i == kurzor_)
                kurzor = Nikde;
            if (delkaZacatku && i < *delkaZacatku)
                --zacatek;
        }
        if (delkaZacatku)
            *delkaZacatku = zacatek;
        const int pocet = static_cast<int>(seznam_.size() - zapis);
        seznam_.resize(zapis);
        kurzor_ = kurzor;
        return pocet;
    }

    // Appends the elements of `zdroj` in their order and empties it, its cursor unset; this
    // cursor stays where it is. One move of the whole vector instead of an insertion each.
    void PripojVse(TKurzorSeznamu& zdroj)
    {
        if (&zdroj == this)
            return;
        if (seznam_.empty())
            seznam_.swap(zdroj.seznam_);
        else
            seznam_.insert(seznam_.end(), zdroj.seznam_.begin(), zdroj.seznam_.end());
        zdroj.seznam_.clear();
        zdroj.Zrus();
    }

    // Deletes every object from the last element to the first; a pointer held more than once
    // is deleted once. Empties the list.
    void SmazVse()
    {
        TMnozinaUkazatelu smazane(seznam_.size());
        for (auto it = seznam_.rbegin(); it != seznam_.rend(); ++it)
            if (*it && smazane.Pridej(*it))
                delete *it;
        // An emptied list gives its memory back, as a list of nodes did.
        Seznam().swap(seznam_);
        Zrus();
    }

private:
    Seznam& seznam_;
    std::size_t kurzor_ = Nikde;
};
