// One-line text fields. Typing overwrites; Enter moves on to the next control.
#pragma once

#include "somniva/toolkit/controls/static_text.h"

#include <string>

namespace somniva {

// The characters that can be typed into an input line or a memo.
inline bool IsPrintable(char ch)
{
    return ch >= ' ' && ch <= '~';
}

// Between edits `Text` carries no trailing blanks.
class TDlgInputLine : public TDlgStaticText {
public:
    TDlgInputLine(TPoint origin, TPoint size, int maxLength);

    // Cut to the maximum length. The cursor stays where it is.
    void SetText(std::string_view text);

    void Draw() override { DrawLine(Text, cursor); }
    // Edits until Tab, Shift-Tab, Enter (which comes back as Tab), Up, Down, Esc, a mouse button or
    // a command.
    void HandleEvent(TInputEvent& event) override;

    int DataSize() const override { return 1; }
    TDlgData GetData() const override { return {Text}; }
    void SetData(std::span<const TDlgValue> data) override;

protected:
    // Whether a typed character may enter the text; may put another in its place.
    virtual bool ValidChar(char& ch) const { return IsPrintable(ch); }
    virtual bool AcceptsEnter() const { return true; }

    void DrawLine(std::string_view shown, int cursorColumn) const;
    // Counted from 0.
    int Cursor() const { return cursor; }

private:
    TInputEvent Edit();
    void EditKey(const TInputEvent& key);

    int maxLength;
    int cursor = 0;
};

// Holds more characters than it shows.
class TDlgScrollLine : public TDlgInputLine {
public:
    TDlgScrollLine(TPoint origin, TPoint size, int maxLength, int visible);

    void Draw() override;

private:
    int firstShown = 0;
    int visible;
};

// Shows a star for every character.
class TDlgMaskedLine : public TDlgInputLine {
public:
    using TDlgInputLine::TDlgInputLine;

    void Draw() override;
};

// "dd.Mon.yyyy hh:mm:ss". Only Enter insists on a valid text, so check it before use.
class TDlgDateTimeLine : public TDlgInputLine {
public:
    static constexpr int Length = 20;

    TDlgDateTimeLine(TPoint origin, TPoint size);

protected:
    bool ValidChar(char& ch) const override;
    bool AcceptsEnter() const override;
};

// The label stands at `origin` and the line `offset` from it. A click on either gives the focus.
class TDlgLabeledLine : public TDlgInputLine {
public:
    TDlgLabeledLine(TPoint origin, TPoint size, TPoint offset, int maxLength,
                    const std::string& labelText);

    void Draw() override;
    bool MouseInView(const TInputEvent& event) const override;

private:
    TDlgStaticText label;
};

} // namespace somniva
