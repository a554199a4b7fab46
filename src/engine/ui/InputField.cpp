/*
 * Keeps the text, caret and focus of an editable field and turns keyboard input into edits. Each
 * frame while selected, OnUpdateSelected passes typed text to Insert and handles the editing keys.
 * Edits build a changed copy of text_ and hand it to Commit, which stores it, updates the visuals
 * through Refresh and then tells onChange listeners. The caret counts characters, so it is
 * converted to a byte offset before the UTF-8 string is cut. Activation sets focused_, and EndEdit
 * clears it however the edit finishes.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {
namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

// Judges one character for character index at. The DecimalNumber rule also searches text_ for a
// dot, so text_ must hold the string being edited when this is called.
bool InputField::Accepts(char32_t c, size_t at) const {
    if (c == '\n') return lineType == InputLineType::ManyLines;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && at == 0);
        case InputContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && at == 0) || (c == '.' && text_.find('.') == std::string::npos);
        case InputContentType::Pin:
            return IsDigit(c);
        case InputContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case InputContentType::Name:
            return !IsDigit(c);
        case InputContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
        default:
            return true;
    }
}

// Cleans a whole replacement string without looking at the current text_: count and dot follow
// what has been accepted so far. With IntegerNumber and a limit of 3, "1a2b34" gives "123": the
// letters are skipped without using up the limit, and the loop stops at the 4.
std::string InputField::Filtered(std::string_view s) const {
    std::string out;
    size_t count = 0;
    bool dot = false;
    for (size_t i = 0; i < s.size();) {
        const char32_t c = text::DecodeUtf8(s, i);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        bool ok = c >= 0x20 && c != 0x7F;
        if (c == '\n') ok = lineType == InputLineType::ManyLines;
        switch (contentType) {
            case InputContentType::IntegerNumber:
                ok = IsDigit(c) || (c == '-' && count == 0);
                break;
            case InputContentType::DecimalNumber:
                ok = IsDigit(c) || (c == '-' && count == 0) || (c == '.' && !dot);
                dot = dot || c == '.';
                break;
            case InputContentType::Pin:
                ok = IsDigit(c);
                break;
            case InputContentType::Alphanumeric:
                ok = IsDigit(c) || IsAsciiLetter(c);
                break;
            default:
                ok = ok && (contentType != InputContentType::EmailAddress || Accepts(c, count)) &&
                     (contentType != InputContentType::Name || !IsDigit(c));
        }
        if (!ok) continue;
        text::AppendUtf8(out, c);
        ++count;
    }
    return out;
}

// The caret is clamped first, so it fits the new text before listeners run. Unchanged text still
// refreshes the visuals but does not raise onChange.
void InputField::Commit(std::string next) {
    caret_ = std::clamp(caret_, 0, static_cast<int>(text::CharCount(next)));
    if (next == text_) {
        Refresh();
        return;
    }
    text_ = std::move(next);
    Refresh();
    onChange.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Commit(Filtered(text)); }

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative values become zero. Text that is already too long is cut
    // by characters, so a multi-byte character is not split.
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && text::CharCount(text_) > static_cast<size_t>(characterLimit_))
        Commit(text::SubstringChars(text_, 0, static_cast<size_t>(characterLimit_)));
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(text::CharCount(text_)));
}

// Builds the result in a copy, skipping refused characters. For an IntegerNumber field holding
// "12" with the caret at 1, typing "a3" drops the a, puts the 3 at index 1 and gives "132" with
// the caret at 2.
void InputField::Insert(std::string_view typed) {
    std::string next = text_;
    size_t count = text::CharCount(next);
    size_t at = static_cast<size_t>(caret_);
    for (size_t i = 0; i < typed.size();) {
        const char32_t c = text::DecodeUtf8(typed, i);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        // Decimal and integer rules look at the text as it stands.
        std::swap(text_, next);
        // The swap lets Accepts see characters inserted earlier in this loop, so a second dot in
        // the same input is refused. Swapping back keeps the old text_ for Commit to compare
        // against.
        const bool ok = Accepts(c, at);
        std::swap(text_, next);
        if (!ok) continue;
        std::string piece;
        text::AppendUtf8(piece, c);
        next.insert(text::ByteOffsetOfChar(next, at), piece);
        ++at;
        ++count;
    }
    // Set before Commit, which clamps the caret but does not advance it past the inserted text.
    caret_ = static_cast<int>(at);
    Commit(std::move(next));
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (UiEvents::Selected() != &Owner()) UiEvents::SetSelected(&Owner());
    // Activating a field that is already focused leaves the caret where it is; a new focus puts it
    // at the end.
    if (focused_) return;
    focused_ = true;
    caret_ = static_cast<int>(text::CharCount(text_));
    if (!readOnly) Input::SetTextInputActive(true);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the callback, so a nested call returns at once and onEditEnd fires once per
    // edit.
    focused_ = false;
    Input::SetTextInputActive(false);
    onEditEnd.Invoke(text_);
}

void InputField::DeactivateInputField() {
    EndEdit();
    if (UiEvents::Selected() == &Owner()) UiEvents::SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::OnDeselect(PointerEvent& e) {
    Selectable::OnDeselect(e);
    EndEdit();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(PointerEvent&) {
    if (!focused_) return;
    if (!readOnly && !Input::TextInput().empty()) Insert(Input::TextInput());
    const int length = static_cast<int>(text::CharCount(text_));
    if (!readOnly && Input::GetKeyDown(Key::Backspace) && caret_ > 0) {
        std::string next = text_;
        // Both ends are byte offsets of characters. In "aé" with the caret at 2, the range runs
        // from byte 1 to byte 3, removing both bytes of the é.
        const size_t from = text::ByteOffsetOfChar(next, static_cast<size_t>(caret_ - 1));
        next.erase(from, text::ByteOffsetOfChar(next, static_cast<size_t>(caret_)) - from);
        --caret_;
        Commit(std::move(next));
    }
    if (!readOnly && Input::GetKeyDown(Key::Delete) && caret_ < length) {
        std::string next = text_;
        const size_t from = text::ByteOffsetOfChar(next, static_cast<size_t>(caret_));
        next.erase(from, text::ByteOffsetOfChar(next, static_cast<size_t>(caret_) + 1) - from);
        Commit(std::move(next));
    }
    if (Input::GetKeyDown(Key::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(Key::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(Key::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(Key::End)) SetCaretPosition(static_cast<int>(text::CharCount(text_)));
    const bool enter = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter);
    // Enter adds a line break in an editable ManyLines field; otherwise, read-only ManyLines
    // included, it submits and ends the edit.
    if (enter && lineType == InputLineType::ManyLines && !readOnly) {
        Insert("\n");
    } else if (enter) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    } else if (Input::GetKeyDown(Key::Escape)) {
        // Escape keeps the typed text and skips onSubmit, though onEditEnd still fires.
        DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        if (contentType == InputContentType::Password || contentType == InputContentType::Pin) {
            // One star per character keeps caret_ valid as an index into the displayed string,
            // which DrawOverlay relies on.
            t->text = contentType == InputContentType::Password ? std::string(text::CharCount(text_), '*') : text_;
        } else {
            t->text = text_;
        }
        t->richText = false;  // typed text is never markup
    }
    if (Visual* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

// Draws the caret during the first half of each second of unscaled time, at the width of the
// displayed text before it.
void InputField::DrawOverlay(const UiDrawState& state) const {
    const Text* t = textComponent.Get();
    if (!focused_ || !t || !t->IsActiveAndEnabled()) return;
    // Blinks twice a second.
    if (std::fmod(Time::UnscaledNow(), 1.0) >= 0.5) return;
    const std::string shown = text::SubstringChars(t->text, 0, static_cast<size_t>(caret_));
    const TextStyle style = t->Style(t->fontSize);
    // Unlimited width stops the measured prefix from wrapping.
    const float x = Draw2D::MeasureText(std::numeric_limits<float>::infinity(), shown, style).x * state.scale;
    const Rect box = t->Rect().ScreenRect();
    const float h = (style.font ? style.font->LineHeight() : static_cast<float>(t->fontSize)) * state.scale;
    const float y = box.y + (box.height - h) * 0.5f;
    Color c = t->GetColor();
    c.a *= state.alpha;
    // The width never falls below 1: at scale 0.4, 2 * 0.4 = 0.8 is raised to 1.
    Draw2D::Quad({box.x + x, y, std::max(1.f, 2 * state.scale), h}, nullptr, {0, 0, 1, 1}, c);
}

}  // namespace zn
