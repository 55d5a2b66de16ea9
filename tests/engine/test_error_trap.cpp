/*
 * Checks how ErrorTrap turns an exception into a message for the user. step() runs the callable it
 * is given, and when that throws it shows one message and returns false, so the caller can carry
 * on with the next step.
 */
#include <gtest/gtest.h>

#include <new>

#include "Addresses.h"
#include "ErrorTrap.h"
#include "FakeDialogs.h"

TEST(ErrorTrap, ReportTextHasDescriptionTagLineAndSupportRequest) {
    FakeDialogs fake;
    ErrorTrap trap(
        procedureTag(QStringLiteral("ReplaceText"), QStringLiteral("ReplaceTextInFile")));
    bool secondRan = false;
    EXPECT_FALSE(trap.step(3, [] { fail(QStringLiteral("File not found")); }));
    EXPECT_TRUE(trap.step(4, [&] { secondRan = true; }));
    EXPECT_TRUE(secondRan);
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].caption, QStringLiteral("Application Error"));
    EXPECT_EQ(fake.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(
        fake.shown[0].text,
        QStringLiteral("File not found\r\nin Zelphico2021/08/31.ReplaceText.ReplaceTextInFile "
                       "at line 3\r\rPlease email screenshot of this message to ") +
            SupportAddress());
}

TEST(ErrorTrap, ShortageOfMemoryIsSaidInWords) {
    FakeDialogs fake;
    ErrorTrap trap(
        procedureTag(QStringLiteral("ReplaceText"), QStringLiteral("ReplaceTextInFile")));
    // A bad_alloc brings no description written for users, so the report must supply the words
    // itself.
    EXPECT_FALSE(trap.step(1, [] { throw std::bad_alloc(); }));
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_TRUE(fake.shown[0].text.startsWith(QStringLiteral("Out of memory\r\nin ")))
        << fake.shown[0].text.toStdString();
}
