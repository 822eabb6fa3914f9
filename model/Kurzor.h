// A cursor over a list of pointers, shared by the owning map lists for their walk and removals.
#pragma once

#include <iterator>
#include <list>
#include <unordered_set>

// The cursor stands on an element or is unset (the list's end). Walking past either end, or
// back from the first element, unsets it; removing the element it stands on unsets it too.
template <class T>
class TKurzorSeznamu {
public:
    using Seznam = std::list<T*>;
    using Iter = typename Seznam::iterator;

    explicit TKurzorSeznamu(Seznam& seznam) : seznam_(seznam), kurzor_(seznam.end()) {}
    TKurzorSeznamu(const TKurzorSeznamu&) = delete;
    TKurzorSeznamu& operator=(const TKurzorSeznamu&) = delete;

    T* Prvni()
    {
        kurzor_ = seznam_.begin();
        return Aktualni();
    }

    T* Posledni()
    {
        if (seznam_.empty())
            return nullptr;
        kurzor_ = std::prev(seznam_.end());
        return *kurzor_;
    }

    T* Dalsi()
    {
        if (kurzor_ == seznam_.end())
            return nullptr;
        ++kurzor_;
        return Aktualni();
    }

    T* Predchozi()
    {
        if (kurzor_ == seznam_.end())
            return nullptr;
        if (kurzor_ == seznam_.begin()) {
            kurzor_ = seznam_.end();
            return nullptr;
        }
        --kurzor_;
        return *kurzor_;
    }

    T* Aktualni() const { return kurzor_ != seznam_.end() ? *kurzor_ : nullptr; }

    void Nastav(Iter it) { kurzor_ = it; }
    void Zrus() { kurzor_ = seznam_.end(); }

    // Erases one element and returns the one after it.
    Iter Vyjmi(Iter it)
    {
        if (it == kurzor_)
            Zrus();
        return seznam_.erase(it);
    }

    // Erases the last element; false when the list is empty.
    bool OdstranPosledni()
    {
        if (seznam_.empty())
            return false;
        Vyjmi(std::prev(seznam_.end()));
        return true;
    }

    // Erases every element equal to the pointer and returns how many there were.
    int OdstranVsechny(const T* polozka)
    {
        int pocet = 0;
        for (auto it = seznam_.begin(); it != seznam_.end();) {
            if (*it != polozka) {
                ++it;
                continue;
            }
            it = Vyjmi(it);
            ++pocet;
        }
        return pocet;
    }

    // Deletes every object from the last element to the first; a pointer held more than once
    // is deleted once. Empties the list.
    void SmazVse()
    {
        std::unordered_set<T*> smazane;
        for (auto it = seznam_.rbegin(); it != seznam_.rend(); ++it)
            if (*it && smazane.insert(*it).second)
                delete *it;
        seznam_.clear();
        Zrus();
    }

private:
    Seznam& seznam_;
    Iter kurzor_;
};
