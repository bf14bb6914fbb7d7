// The multi-line text editor. Line breaks are CR LF pairs.
#pragma once

#include "somniva/toolkit/display_lines.h"
#include "somniva/toolkit/view.h"

#include <string>
#include <string_view>
#include <vector>

namespace somniva {

class TDlgMemo : public TDlgView {
public:
    TDlgMemo(TPoint origin, TPoint size, int maxLength, WordWrap wordWrap);

    const std::string& GetText() const { return text; }
    // Cut to the maximum length.
    void SetText(std::string_view newText);

    void Draw() override;
    // Edits until a mouse button, a command or a key that is no editing key; Enter is one.
    void HandleEvent(TInputEvent& event) override;

    int DataSize() const override { return 1; }
    TDlgData GetData() const override { return {text}; }
    void SetData(std::span<const TDlgValue> data) override;

protected:
    virtual bool ValidChar(char& ch) const;

private:
    std::vector<TDisplayLine> Lines() const;
    // Empty, at the end of the text, for a row below the last line.
    TDisplayLine LineAt(int row) const;
    TPoint CellOrigin(TPoint cell) const;
    bool AtLineBreak() const;

    // Both answer whether the key was theirs.
    bool EditKey(const TInputEvent& key);
    bool NavigationKey(const TInputEvent& key);
    void TypeChar(char ch);
    void TypeLineBreak();
    void Insert(std::string_view typed);
    void DeleteAtPosition();
    void CutToMaxLength();

    void MoveToCell(TPoint cell);
    void MoveToPosition(int newPosition);
    void MoveBelowLastLine();
    void ScrollTo(int line);

    std::string text;
    int maxLength;
    WordWrap wordWrap;
    int columns, rows;
    int leftColumn = 0, topLine = 0;
    TPoint cursor{0, 0}; // a cell of the window; may lie beyond the end of a short line
    int position = 0;
    bool insertMode = true;
};

} // namespace somniva
