/*
 * Checks the settings repository through its typed reads and writes, its lookup by name and its
 * change notifications. Most tests fetch one repository through the fixture, write values under a
 * key and read them back, telling a count of values read from the statuses for an absent key, a
 * wrong type and a bad argument. Repositories hang on the session in force, so a nested session
 * has its own. The last test subscribes a listener that records what each notification carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrHostSession.h"
#include "KyrSysSettingRepository.h"
#include "VelmoraTest.h"

namespace {
class SettingsTest : public VelmoraTest {
  protected:
    KyrSysSettingRepository* Options() { return KyrSysSettingRepository::GetRepository("DraftingOptions"); }
};

// One row asks for a number of integers and gives the expected answer together with what the front
// of the buffer must then hold. On a failed read the list is empty, so the whole buffer must be
// untouched.
struct IntegerRead {
    const char* key;
    int asked;
    int expected;  // the status: count read, E_FAIL or -3
    std::vector<int> values;
};

TEST_F(SettingsTest, IntegerReadsAnswerTheCountReadOrWhyNot) {
    KyrSysSettingRepository* options = Options();
    ASSERT_NE(options, nullptr);
    const int colour[3] = {10, 20, 30};
    ASSERT_EQ(options->WriteSetting("DimDesignMode", 1), 1);
    ASSERT_EQ(options->WriteSetting("DimNotUpToDateColor", colour, 3), 3);
    ASSERT_EQ(options->WriteSetting("AsDouble", 2.5), 1);
    ASSERT_EQ(options->WriteSetting("AsText", "text"), 1);

    // The count answered is the smaller of the count asked and the count stored. Asking 5 of the
    // three colours answers 3 and leaves 10, 20, 30, -1, -1; asking 1 answers 1 and gives just 10.
    const IntegerRead cases[] = {
        {"DimDesignMode", 1, 1, {1}},
        {"DimNotUpToDateColor", 3, 3, {10, 20, 30}},
        {"DimNotUpToDateColor", 1, 1, {10}},
        {"DimNotUpToDateColor", 5, 3, {10, 20, 30}},
        {"DimDesignMode", 3, 1, {1}},
        {"Absent", 1, E_FAIL, {}},
        {"AsDouble", 1, KyrSettingTypeMismatch, {}},
        {"AsText", 3, KyrSettingTypeMismatch, {}},
    };
    for (const IntegerRead& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " asked " + std::to_string(c.asked));
        // The buffer is exactly as long as the count asked and filled with -1, which no stored
        // integer equals, so a slot written without need shows up below.
        std::vector<int> read(static_cast<size_t>(c.asked), -1);
        EXPECT_EQ(options->ReadSetting(c.key, read.data(), c.asked), c.expected);
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(read[i], c.values[i]);
        for (size_t i = c.values.size(); i < read.size(); ++i) EXPECT_EQ(read[i], -1) << "untouched past the read";
    }
    // The table uses the constant by name, so this line alone holds its number.
    EXPECT_EQ(KyrSettingTypeMismatch, -3);
}

TEST_F(SettingsTest, DoublesAndTextsReadBackAndRefuseOtherTypes) {
    KyrSysSettingRepository* options = Options();
    const double pair[2] = {0.25, -4.0};
    ASSERT_EQ(options->WriteSetting("Offsets", pair, 2), 2);
    // The two escaped bytes are one accented letter in UTF-8. The text is stored once and read
    // below both as Unicode and as narrow text, and has to keep that letter in each.
    ASSERT_EQ(options->WriteSetting("Name", KyrUnicodeString("caf\xc3\xa9")), 1);
    ASSERT_EQ(options->WriteSetting("Count", 4), 1);

    double read[2] = {0.0, 0.0};
    EXPECT_EQ(options->ReadSetting("Offsets", read, 2), 2);
    // Exact comparison works because 0.25 and -4.0 have exact binary forms.
    EXPECT_EQ(read[0], 0.25);
    EXPECT_EQ(read[1], -4.0);
    KyrUnicodeString text;
    EXPECT_EQ(options->ReadSetting("Name", &text), 1);
    EXPECT_EQ(text, KyrUnicodeString("caf\xc3\xa9"));
    KyrString narrow;
    EXPECT_EQ(options->ReadSetting("Name", &narrow), 1);
    EXPECT_EQ(narrow, KyrString("caf\xc3\xa9"));

    // An integer is not widened to a double nor turned into text. The key exists, so the answer is
    // the mismatch status and not the E_FAIL of an absent key.
    EXPECT_EQ(options->ReadSetting("Count", read, 1), KyrSettingTypeMismatch);
    EXPECT_EQ(options->ReadSetting("Count", &text), KyrSettingTypeMismatch);
    EXPECT_EQ(options->ReadSetting("Offsets", &text), KyrSettingTypeMismatch);
    EXPECT_EQ(options->ReadSetting("Absent", read, 1), E_FAIL);
    EXPECT_EQ(options->ReadSetting("Absent", &text), E_FAIL);
    EXPECT_EQ(options->GetSettingType("Offsets"), KyrSettingDoubles);
    // The size counts values, here the pair, and an absent key answers E_FAIL instead of 0.
    EXPECT_EQ(options->GetSettingSize("Offsets"), 2);
    EXPECT_EQ(options->GetSettingSize("Absent"), E_FAIL);
}

TEST_F(SettingsTest, AWriteReplacesTheValueAndItsType) {
    KyrSysSettingRepository* options = Options();
    options->WriteSetting("Key", 3);
    // The second write changes the type as well as the value, so the integer read below meets a
    // mismatch and not the old 3.
    options->WriteSetting("Key", "now text");
    int value = 0;
    EXPECT_EQ(options->ReadSetting("Key", &value, 1), KyrSettingTypeMismatch);
    EXPECT_EQ(options->RemoveSetting("Key"), S_OK);
    EXPECT_EQ(options->ReadSetting("Key", &value, 1), E_FAIL);
    // Removing an absent key answers S_FALSE, which is still a success code: a caller who needs to
    // know whether something was removed must compare with S_OK.
    EXPECT_EQ(options->RemoveSetting("Key"), S_FALSE);
}

TEST_F(SettingsTest, BadArgumentsGetAStatus) {
    KyrSysSettingRepository* options = Options();
    int value = 0;
    // The cast chooses the integer overload; a bare nullptr would fit the double one equally well.
    EXPECT_EQ(options->ReadSetting("Key", static_cast<int*>(nullptr), 1), E_INVALIDARG);
    EXPECT_EQ(options->ReadSetting("Key", &value, 0), E_INVALIDARG);
    // A null key counts as absent when read but as a bad argument when written.
    EXPECT_EQ(options->ReadSetting(nullptr, &value, 1), E_FAIL);
    EXPECT_EQ(options->WriteSetting(nullptr, 1), E_INVALIDARG);
    EXPECT_EQ(options->WriteSetting("Key", &value, 0), E_INVALIDARG);
    EXPECT_EQ(options->WriteSetting("Key", static_cast<const double*>(nullptr), 1), E_INVALIDARG);
    // The refused writes must not have left an entry behind, not even an empty one.
    EXPECT_FALSE(options->HasSetting("Key"));
}

TEST_F(SettingsTest, RepositoriesAreFoundByNameAndBelongToTheSession) {
    KyrSysSettingRepository* options = Options();
    // Asking again by the same name gives the very same object, so a pointer can stand for the
    // repository within its session.
    EXPECT_EQ(KyrSysSettingRepository::GetRepository("DraftingOptions"), options);
    EXPECT_NE(KyrSysSettingRepository::GetRepository("DraftingSession"), options);
    EXPECT_STREQ(options->GetName(), "DraftingOptions");
    EXPECT_EQ(KyrSysSettingRepository::GetRepository(nullptr), nullptr);
    EXPECT_EQ(KyrSysSettingRepository::GetRepository(""), nullptr);
    options->WriteSetting("DimForce2D", 1);
    {
        // While this inner session lives it is the one in force, so the same name leads to a
        // repository without the setting just written.
        KyrHostSession fresh;
        KyrSysSettingRepository* other = KyrSysSettingRepository::GetRepository("DraftingOptions");
        ASSERT_NE(other, nullptr);
        int value = 0;
        EXPECT_EQ(other->ReadSetting("DimForce2D", &value, 1), E_FAIL) << "a new session starts with no settings";
    }
    int value = 0;
    // The outer session is in force again and still has its setting. The 1 compared here is the
    // count read, not the value.
    EXPECT_EQ(Options()->ReadSetting("DimForce2D", &value, 1), 1);
}

// An unavailable repository is answered with null, just like an empty name, so callers need only
// one check. Making it available again brings the lookup back.
TEST_F(SettingsTest, AnUnavailableRepositoryIsNotFound) {
    KyrSysSettingRepository::SetAvailable("DraftingSession", 0);
    EXPECT_EQ(KyrSysSettingRepository::GetRepository("DraftingSession"), nullptr);
    KyrSysSettingRepository::SetAvailable("DraftingSession", 1);
    EXPECT_NE(KyrSysSettingRepository::GetRepository("DraftingSession"), nullptr);
}

// Keeps its own copies of the key and repository name from each notification, in order of arrival.
// The kind is checked before the cast, and a failed check returns before anything is recorded.
struct Listener : KyrEventSubscriber {
    std::vector<std::string> keys;
    std::vector<std::string> repositories;
    void OnModified(KyrCallbackEvent, void*, KyrNotification* notification, KyrSubscriberData, KyrCallback) {
        ASSERT_NE(notification, nullptr);
        ASSERT_TRUE(notification->IsAKindOf("KyrSettingNotif"));
        auto* settings = static_cast<KyrSettingNotif*>(notification);
        keys.push_back(settings->GetKeys().str());
        repositories.push_back(settings->GetRepositoryName().str());
    }
};

TEST_F(SettingsTest, WritesAndRemovalsNotifyTheRepositorysListeners) {
    KyrSysSettingRepository* options = Options();
    KyrSysSettingRepository* session = KyrSysSettingRepository::GetRepository("DraftingSession");
    Listener* listener = new Listener;
    KyrCallback id =
        AddCallback(listener, options, KyrSettingRepository::Repository_Modified(), &Listener::OnModified, nullptr);
    ASSERT_NE(id, 0);

    options->WriteSetting("DimDesignMode", 1);
    options->WriteSetting("Name", "x");
    options->RemoveSetting("Name");
    options->RemoveSetting("Name");  // absent: nothing changes, nothing is sent
    // A write to another repository must not reach this listener, which is subscribed to the
    // options alone.
    session->WriteSetting("DrwPrefDimSystemSel", 0);
    // Name appears twice, once for its write and once for the removal that found it.
    EXPECT_EQ(listener->keys, (std::vector<std::string>{"DimDesignMode", "Name", "Name"}));
    EXPECT_EQ(listener->repositories, (std::vector<std::string>(3, "DraftingOptions")));

    // The subscription ends before the listener is released, and the write that follows must leave
    // the three recorded keys as they are.
    EXPECT_EQ(RemoveCallback(listener, options, id), S_OK);
    options->WriteSetting("DimDesignMode", 0);
    EXPECT_EQ(listener->keys.size(), 3u);
    listener->Release();
}
}  // namespace
