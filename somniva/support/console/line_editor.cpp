/*
 * Edits a line of text in place: it works on its own copy, redraws the field before each key and
 * gives the text back at the end. EditLine builds a LineEditor, whose Run loops until Handle
 * answers a key word. Handle passes characters to Type and other keys to Edit, and a key that Edit
 * refuses normally ends the editing. Reverse video is shared console state, so Run toggles it once
 * before the loop and once after it.
 */
#include "somniva/support/console/line_editor.h"

#include "platform/console/console.h"
#include "platform/dos/code_page.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/input/events.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <algorithm>
#include <optional>

namespace somniva {
namespace {

constexpr TCursorLines InsertCursor{1, 13}, OverwriteCursor{12, 13};

TInputEvent WaitForKey()
{
    for (;;) {
        const TInputEvent key = input::GetKeyEvent();
        if (key.What == evKeyDown)
            return key;
        WaitForEvent();
    }
}

// Positions are byte offsets; in a path a character may be several bytes long.
class LineEditor {
public:
    // StartPos counts from 1, `start` from 0. The padding makes the text reach `start`, so that
    // the cursor has a valid place: StartPos 5 with "ab" gives "ab" and two blanks, and the cursor
    // at offset 4.
    LineEditor(int fieldX, int fieldY, int fieldLength, std::string_view s,
               const TEditOptions& editOptions)
        : x(fieldX), y(fieldY), maxLen(fieldLength), options(editOptions),
          start(std::max(options.StartPos - 1, 0)),
          text(PadRight(TrimRight(s), static_cast<int>(start))), position(start)
    {
    }

    const std::string& Text() const { return text; }

    std::uint16_t Run()
    {
        ToggleReverseVideo();
        std::optional<std::uint16_t> endKey;
        while (!endKey) {
            if (CanRedraw())
                DrawWhileEditing();
            endKey = Handle(WaitForKey());
        }
        ToggleReverseVideo();

        // Hidden text is replaced by an empty one, so that on a screen that can be redrawn
        // FitToWidth wipes out the stars.
        const std::string result = options.Visible ? Shown(text) : "";
        ScrGotoXY(x, y);
        Output.Write(CanRedraw() ? FitToWidth(result, Width()) : result);
        ScrGotoXY(x, y);
        if (inserting)
            SetCursorShape(OverwriteCursor);
        return *endKey;
    }

private:
    // Where this is false nothing is drawn during the editing, and Run writes the result once,
    // without fitting it to the field.
    static bool CanRedraw() { return FrameOutput() || console::IsTerminal(); }

    // The cursor needs the cell behind the field.
    int Width() const { return std::max(std::min(maxLen, ScrWidth() - x), 1); }
    bool IsFull() const { return !options.Path && std::ssize(text) >= maxLen; }

    std::string Shown(std::string_view part) const
    {
        return options.Path ? dos::FromUtf8(part) : std::string(part);
    }

    std::size_t Next() const
    {
        return options.Path ? dos::NextCharacter(text, position) : position + 1;
    }

    std::size_t Previous() const
    {
        return options.Path ? dos::PreviousCharacter(text, position) : position - 1;
    }

    void DrawWhileEditing()
    {
        // Converting the part before the cursor turns a byte offset into a number of cells.
        const int cursor = static_cast<int>(Shown(text.substr(0, position)).size());
        // Scrolls no further than needed to keep the cursor in view. With a width of 10, a cursor
        // at 14 moves scroll from 0 to 4; going back to 3 moves it to 3.
        scroll = std::clamp(scroll, cursor - Width(), cursor);
        const std::string shown =
            options.Visible ? Shown(text) : std::string(Shown(TrimRight(text)).size(), '*');
        ScrGotoXY(x, y);
        Output.Write(FitToWidth(Slice(shown, scroll), Width()));
        ScrGotoXY(x + cursor - scroll, y);
    }

    // Answers the key word that ends the editing, when this key does.
    std::optional<std::uint16_t> Handle(const TInputEvent& key)
    {
        const auto ch = static_cast<unsigned char>(key.CharCode());
        if (ch >= ' ' && ch <= '~') {
            // In a numeric field other printable characters are swallowed; they do not end the
            // editing.
            if (!options.Numeric || (ch >= '0' && ch <= '9'))
                Type(key.CharCode());
        } else if (ch > 0x7F && key.KeyCode == ch) {
            // A code above 0x7F with an empty high byte is one byte of a text. Only a path takes
            // it; elsewhere it is ignored.
            if (options.Path)
                Type(key.CharCode());
        } else if (!Edit(key.KeyCode)) {
            // Enter is held back until a numeric text converts. Other keys that do not edit, such
            // as Esc, end the editing whatever the text is.
            if (key.KeyCode != kbEnter || !options.Numeric || IsReal(text))
                return key.KeyCode;
        }
        // Without Stay, filling the last cell counts as Enter: with maxLen 2, typing 1 and 2 puts
        // the cursor at 2, the size of the text.
        if (!options.Stay && IsFull() && position == text.size())
            return kbEnter;
        return std::nullopt;
    }

    void Type(char ch)
    {
        // A UTF-8 character arrives byte by byte, and only its first byte may replace the
        // character under the cursor. The two bytes of é over an a: the first erases the a, the
        // second is inserted behind the first.
        const bool startsCharacter = !dos::IsUtf8Continuation(ch);
        if (!inserting && startsCharacter && position < text.size())
            text.erase(position, Next() - position);
        else if (IsFull())
            return;
        text.insert(position++, 1, ch);
    }

    // False for a key that does not edit.
    bool Edit(std::uint16_t key)
    {
        switch (key) {
        case kbLeft:
            if (position > start)
                position = Previous();
            return true;
        case kbRight:
            if (Next() < text.size())
                position = Next();
            return true;
        case kbHome: position = start; return true;
        case kbEnd:
            position = text.size();
            // Behind a full text the cursor would end the editing in Handle when Stay is off, so
            // End stops on the last character.
            if (IsFull())
                Edit(kbLeft);
            return true;
        case kbDel: text.erase(position, Next() - position); return true;
        case kbBack:
            if (position > start) {
                // Left finds the start of the character before the cursor, so that Del removes all
                // its bytes.
                Edit(kbLeft);
                Edit(kbDel);
            }
            return true;
        case kbIns:
            inserting = !inserting;
            if (options.Visible)
                SetCursorShape(inserting ? InsertCursor : OverwriteCursor);
            return true;
        }
        return false;
    }

    // Keep this order: members are initialised as declared, `start` reads `options`, and `text`
    // and `position` read `start`.
    const int x, y, maxLen;
    const TEditOptions options;
    const std::size_t start;
    std::string text;
    std::size_t position;
    int scroll = 0; // the characters left of the field
    bool inserting = false;
};

} // namespace

std::uint16_t EditLine(int x, int y, int maxLen, std::string& s, const TEditOptions& options)
{
    LineEditor editor(x, y, maxLen, s, options);
    const std::uint16_t endKey = editor.Run();
    s = options.Numeric ? TrimRight(editor.Text()) : PadRight(editor.Text(), maxLen);
    return endKey;
}

} // namespace somniva
