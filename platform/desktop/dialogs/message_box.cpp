#include "platform/desktop/dialogs/message_box.h"

#include "platform/desktop/dialogs/dialog.h"

namespace desktop {
namespace {

constexpr IconLayer StopIcon[] = {{colors::Danger, 8.8, "44"}, {colors::White, 0.9, "3355 5335"}};
constexpr IconLayer ExclamationIcon[] = {{colors::Warning, 0.9, "40880840"},
                                         {colors::Warning, 2.4, "43672743"},
                                         {colors::Text, 0.9, "4345 47"}};
constexpr IconLayer InformationIcon[] = {{colors::Accent, 8.8, "44"},
                                         {colors::White, 1.1, "42 4446"}};
// In the order of MessageIcon.
constexpr Icon Icons[] = {StopIcon, ExclamationIcon, InformationIcon};

// In dialog units.
constexpr int Margin = 9, TextLeft = 2 * Margin + IconSize, WidestText = 200;
constexpr int ButtonWidth = 44, ButtonHeight = 14, AroundText = 6 * Margin + ButtonHeight;

std::string WithoutMnemonics(std::string_view text)
{
    std::string plain;
    for (const char character : text)
        plain.append(character == '&' ? 2 : 1, character);
    return plain;
}

DialogTemplate LayOut(const Font& font, const Rect& screen, std::string_view text,
                      std::string_view caption, Icon icon)
{
    const auto lines = font.Wrap(text, font.Pixels(WidestText));
    int widest = font.Width(caption);
    for (const std::string_view line : lines)
        widest = std::max(widest, font.Width(line));
    const int room = (screen.Height() - font.Pixels(AroundText)) / font.LineHeight();
    const int textWidth = font.Units(widest);
    const int textHeight =
        font.Units(std::min(static_cast<int>(lines.size()), room) * font.LineHeight());

    const int bodyHeight = std::max(textHeight, IconSize);
    const int width = TextLeft + textWidth + Margin, buttonTop = 2 * Margin + bodyHeight;
    const Units textPlace{TextLeft, Margin + (bodyHeight - textHeight) / 2, textWidth, textHeight};
    const Units buttonPlace{(width - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight};
    return {.Caption = std::string(caption),
            .Place = {0, 0, width, buttonTop + ButtonHeight + Margin},
            .Icon = icon,
            .Controls = {{ControlKind::Icon, NoId, "", {Margin, Margin}},
                         {ControlKind::LeftText, NoId, WithoutMnemonics(text), textPlace},
                         {ControlKind::DefaultButton, IdOk, "OK", buttonPlace}}};
}

} // namespace

void MessageBox(Desktop& desktop, std::string_view text, std::string_view caption, MessageIcon icon)
{
    const Rect screen = desktop.GetDisplay().ScreenRect();
    Dialog box(desktop,
               LayOut(desktop.TextFont(), screen, text, caption, Icons[static_cast<int>(icon)]));
    box.MoveWindow(CentredIn(screen, box.Bounds().Width(), box.Bounds().Height()));
    box.Execute();
}

} // namespace desktop
