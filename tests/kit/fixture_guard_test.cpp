#include "support/gui_test.h"

#include "kit/ez.h"

#include <gtest/gtest-spi.h>

namespace {

class FixtureGuardTest : public qvtest::GuiTest {};

// A modal form nobody answers would wait for a user forever: the fixture fails and closes it.
TEST_F(FixtureGuardTest, AnUnexpectedModalFormFailsTheTestInsteadOfHanging) {
    EXPECT_NONFATAL_FAILURE(EZ_FORM("BOX", "", "Box", 0, 0, 10, 4, "CMR"),
                            "showed with no answer waiting");
    EXPECT_EQ(qvtest::FindForm("BOX"), nullptr);
}

TEST_F(FixtureGuardTest, AnswersGoToTheirFormsInOrder) {
    std::vector<std::string> answered;
    for (const char* form : {"FIRST", "SECOND"})
        qvtest::AnswerWhenShown(form, [&answered, form] {
            answered.push_back(form);
            EZ_UNLOADFORM(form);
        });
    EZ_FORM("FIRST", "", "First", 0, 0, 10, 4, "CMR");
    EZ_FORM("SECOND", "", "Second", 0, 0, 10, 4, "CMR");
    EXPECT_EQ(answered, (std::vector<std::string>{"FIRST", "SECOND"}));
}

} // namespace
