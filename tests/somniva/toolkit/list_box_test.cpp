/*
 * Drives a list of ten items through four visible rows, by keys, by mouse and by deleting. The
 * choice counts from 1, and 0 means an empty list. Checks of the visible rows are queued with the
 * input, so they see the list as it is at that point of the script.
 */
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

class ListBox : public ToolkitTest {
protected:
    // Ten items in four rows.
    TDlgListBox& HostList(int choice)
    {
        std::vector<std::string> items;
        for (char letter = 'A'; letter <= 'J'; ++letter)
            items.push_back(std::string("item ") + letter);
        return Host(NewListBox(Cells(2, 2), 8, 4, items, choice));
    }

    void ExpectShown(const std::string& letters)
    {
        screen.Then([=, this] {
            std::string shown;
            for (char letter = 'A'; letter <= 'J'; ++letter) {
                if (screen.Shows(std::string("item ") + letter))
                    shown += letter;
            }
            EXPECT_EQ(shown, letters);
        });
    }
};

TEST_F(ListBox, OpensOnTheChosenItem)
{
    const struct {
        int position, choice;
        const char* shown;
    } cases[] = {{3, 3, "ABCD"}, {4, 4, "ABCD"}, {5, 5, "EFGH"}, {0, 1, "ABCD"}, {11, 10, "J"}};
    for (const auto& c : cases) {
        const auto& list = HostList(c.position);
        ExpectShown(c.shown);
        Play();
        EXPECT_EQ(list.Choice(), c.choice) << c.position;
    }
}

TEST_F(ListBox, KeysAndArrowsScrollByOneAndStopAtTheEnds)
{
    const auto& list = HostList(1);
    screen.Press(kbUp).Press(kbDown, 4);
    ExpectShown("BCDE");
    // From choice 5 the first arrow goes to 6 and shows C to F, the click chooses 3, and the other
    // arrow goes to 2 and brings B back.
    screen.ClickOn("\x19").ClickOn("item C").ClickOn("\x18");
    ExpectShown("BCDE");
    screen.Then([&] { EXPECT_EQ(list.Choice(), 2); }).Press(kbDown, 12);
    ExpectShown("GHIJ");
    // Enter gives the focus away, so Up no longer moves the choice from 10.
    screen.Press({kbEnter, kbUp}).Then([&] { EXPECT_EQ(list.Choice(), 10); }).ClickOn("item H");
    Play();
    EXPECT_EQ(list.Choice(), 8);
}

TEST_F(ListBox, ItemsCanBeDeletedDownToAnEmptyList)
{
    auto& list = HostList(9);
    list.DeleteChoice();
    // J has moved up into place 9. From here on the last item is deleted, so the choice falls with
    // the length.
    EXPECT_EQ(list.Choice(), 9);
    for (int choice = 8; choice >= 3; --choice) {
        list.DeleteChoice();
        EXPECT_EQ(list.Choice(), choice);
    }
    ExpectShown("ABC");
    Play();

    // Three items are left, so the fourth call meets an empty list.
    for (int i = 0; i < 4; ++i)
        list.DeleteChoice();
    screen.Press({kbDown, kbUp});
    Play();
    EXPECT_EQ(list.Choice(), 0);
}

} // namespace
} // namespace somniva
