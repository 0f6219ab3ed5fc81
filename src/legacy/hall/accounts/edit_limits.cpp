#include "legacy/hall/accounts/edit_limits.h"

#include "base/utf8.h"
#include "ui/edit_box.h"

namespace legacy {

void limitBytes(ui::EditText& box, std::size_t bytes, std::function<void()> afterEdit) {
    box.setOnTextChange({box, [&box, bytes, afterEdit = std::move(afterEdit)](const std::string& text) {
                             if (text.size() > bytes)
                                 box.setText(base::utf8::truncateBytes(text, bytes));
                             if (afterEdit)
                                 afterEdit();
                         }});
}

std::string typedText(const ui::EditText& box) {
    std::string text = box.getText();
    return text == " " ? std::string() : text;
}

} // namespace legacy
