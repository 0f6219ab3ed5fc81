#include "engine/whole_words.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// Words of the games that the dictionary does not know whole. A word may stand inside a longer one: "โพดำ" keeps
// "โพ" and "ดำ" together wherever they meet, which no Thai word needs apart.
constexpr std::array<std::string_view, 10> kWholeWords{
    "โพดำ", "โพแดง", "ข้าวหลามตัด", "ดอกจิก", "สเปโต", "ผู้เล่น", "ดัมมี่", "ไฮโล", "ต่ำสุด", "สูงสุด",
};

} // namespace

void keepWordsWhole(PangoLayout* layout) {
    const std::string_view text = pango_layout_get_text(layout);
    PangoAttrList* attributes = nullptr;
    for (const std::string_view word : kWholeWords) {
        for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) {
            if (!attributes) {
                PangoAttrList* own = pango_layout_get_attributes(layout);
                attributes = own ? pango_attr_list_copy(own) : pango_attr_list_new();
            }
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(at);
            whole->end_index = static_cast<guint>(at + word.size());
            pango_attr_list_insert(attributes, whole);
        }
    }
    if (!attributes)
        return;
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

} // namespace engine
