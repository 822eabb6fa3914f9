// One row of a report-style list view as model objects fill it; the view shows it as it stands.
#pragma once
#include <string>
#include <vector>

namespace platform {

class TRadek {
public:
    // Texts are windows-1250, as everywhere in the model.
    std::string Caption;
    std::vector<std::string> SubItems;
    // Image of each sub-item, index-parallel to SubItems; -1 means none.
    std::vector<int> SubItemImages;
    int ImageIndex = -1;
    // The model object the row shows; the row does not own it.
    void* Data = nullptr;

    void SmazSubItems()
    {
        SubItems.clear();
        SubItemImages.clear();
    }
    void PridejSubItem(std::string text, int obrazek = -1)
    {
        SubItems.push_back(std::move(text));
        SubItemImages.push_back(obrazek);
    }
    int SubItemImage(std::size_t i) const { return i < SubItemImages.size() ? SubItemImages[i] : -1; }
};

} // namespace platform
