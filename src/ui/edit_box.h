#pragma once

#include "engine/text_editor.h"
#include "ui/text_view.h"
#include "ui/ui_config.h"

namespace ui {

using engine::InputFlag;
using engine::InputMode;
using engine::ReturnKey;

inline constexpr InputMode kEditBoxInputModeAny = InputMode::Any;
inline constexpr InputMode kEditBoxInputModeSingleLine = InputMode::SingleLine;
inline constexpr InputMode kEditBoxInputModeMultLine = InputMode::MultLine;
inline constexpr InputFlag kEditBoxInputFlagPassword = InputFlag::Password;
inline constexpr InputFlag kEditBoxInputFlagInitialCapsSentence = InputFlag::InitialCapsSentence;
inline constexpr InputFlag kEditBoxInputFlagVisiblePassword = InputFlag::VisiblePassword;
inline constexpr ReturnKey kKeyboardReturnTypeDone = ReturnKey::Done;

enum class InputLayoutEx { Unset, FullWidth, HalfWidth };
enum class InputModeEx { Unset, Number, PhoneNumber };

class NativeTextView;

/// What only the native text view of iOS is told.
struct NativeInputOptions {
    std::string title;
    InputMode mode = kEditBoxInputModeSingleLine;
    InputFlag flag = kEditBoxInputFlagInitialCapsSentence;
    ReturnKey returnType = kKeyboardReturnTypeDone;
    InputLayoutEx layoutEx = InputLayoutEx::Unset;
    InputModeEx modeEx = InputModeEx::Unset;
    std::string tips;
    std::string backgroundColor;
    int minLength = -1;
    std::string minLengthTips;
};

/// What both edit boxes do: show a hint while they are empty, and hand their text to the phone's editor when tapped.
class EditBox {
public:
    /// Without a colour, the default one.
    void setHintText(std::string_view hint, std::optional<Color> color = {});

    void setEnable(bool enable) { m_enable = enable; }
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setMaxClickOffset(std::optional<float> offset = {});

    /// Called when the editor has changed the text, and not by setText().
    void setOnTextChange(Callback<void(const std::string& text)> callback) { m_onTextChange = std::move(callback); }

    // These reach the editor on iOS only.
    void setInputMode(InputMode mode) { m_native.mode = mode; }
    void setInputFlag(InputFlag flag) { m_native.flag = flag; }
    void setInputTitle(std::string title) { m_native.title = std::move(title); }
    void setInputLayoutEx(InputLayoutEx layout) { m_native.layoutEx = layout; }
    void setInputModeEx(InputModeEx mode) { m_native.modeEx = mode; }
    void setReturnTypeEx(ReturnKey returnType) { m_native.returnType = returnType; }
    void setInputTips(std::string tips = {}) { m_native.tips = std::move(tips); }
    void setBackgroundColor(std::string color) { m_native.backgroundColor = std::move(color); }
    void setMinLength(int minLength = -1, std::string tips = {});

protected:
    enum class Lines { One, Many };

    EditBox(DrawingBase& box, Lines lines, std::string_view str, const engine::TextStyle& style);
    ~EditBox() = default;

    /// A password is entered hidden, and shown as asterisks.
    void setInputType(InputFlag inputType) { m_inputType = inputType; }

    std::string value() const;
    void setValue(std::string_view str, TextChange change = {});
    void recolor(Color color);
    void trackTap(const TouchEvent& touch);
    void closeEditor() { m_editor.close(); }

    virtual void render(std::string_view shown, const TextChange& change) = 0;

private:
    const EditBoxDefaults& usual() const;
    bool isPassword() const;
    void openEditor();
    void openNativeTextView(engine::EditRequest& request);
    void onEditorClosed(const std::string& text, bool confirmed);
    void onTextChange();

    DrawingBase& m_box;
    Lines m_lines;
    engine::TextEditor& m_editor;
    NativeTextView* m_nativeView; ///< on iOS
    NativeInputOptions m_native;
    std::string m_held; ///< the text, or the hint while that shows
    Hint m_hint;
    Color m_textColor;
    float m_fontSize;
    float m_maxClickOffset = 0;
    int m_maxLength = -1;
    InputFlag m_inputType = kEditBoxInputFlagInitialCapsSentence;
    bool m_enable = true;
    std::optional<Vec2> m_downPoint;
    Callback<void(const std::string&)> m_onTextChange;
};

/// One line that the player can change. A line that is too long for its box is cut.
class EditText : public Text, public EditBox {
public:
    explicit EditText(std::string_view str = {}, const TextOptions& options = {});

    using EditBox::setInputType;

    void setText(std::string_view str, const TextChange& change = {}) override { setValue(str, change); }
    void setTextColor(Color color) override { recolor(color); }

    /// One blank while the box is empty.
    std::string getText() const override { return value(); }

private:
    void dtor() override;
    void render(std::string_view shown, const TextChange& change) override { Text::setText(shown, change); }
};

/// Wrapped, scrolling text that the player can change.
class EditTextView : public TextView, public EditBox {
public:
    explicit EditTextView(std::string_view str = {}, const TextOptions& options = {});

    void setText(std::string_view str, const TextChange& change = {}) override { setValue(str, change); }

    /// Empty while the hint shows, and one blank after setText("").
    std::string getText() const override { return value(); }

private:
    void dtor() override;
    void onEventTouch(const TouchEvent& touch) override;
    void render(std::string_view shown, const TextChange& change) override { TextView::setText(shown, change); }
};

} // namespace ui
