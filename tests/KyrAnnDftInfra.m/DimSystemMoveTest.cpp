// The move and explode of a dimension system are handed on to its member dimensions. The system is the library's
// own system object; its members are features written into its stored list, recording what they receive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIMove2D.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// What the member features of the test answer: their names, and the move calls they receive, in order.
struct MoveJournal {
    std::map<KyrBaseUnknown*, std::string> names;
    std::vector<std::string> calls;
};
MoveJournal& Journal() {
    static MoveJournal journal;
    return journal;
}

// A member's 2D move, recording the calls it receives; features of one late type also answer the explode.
class RecordingMember : public KyrIMove2D, public KyrIDftEquivMatrixForExplode {
public:
    HRESULT BeforeMove() override { return Note("BeforeMove", E_FAIL); }
    void Move(const KyrMathTransformation2D&) override { Note("Move", S_OK); }
    HRESULT AfterMove() override { return Note("AfterMove", E_FAIL); }
    KyrListValKyrBaseUnknown_var GetMovable() override { return {}; }
    HRESULT BeforeEquivMove() override { return Note("BeforeEquivMove", S_OK); }
    HRESULT EquivMove(const KyrMathTransformation2D&) override { return Note("EquivMove", E_FAIL); }
    HRESULT AfterEquivMove() override { return Note("AfterEquivMove", S_OK); }

private:
    HRESULT Note(const char* operation, HRESULT answer) {
        Journal().calls.push_back(Journal().names[GetImpl()] + "." + operation);
        return answer;
    }
};

KyrMathTransformation2D Shift() {
    const double c[6] = {1, 0, 0, 1, 3, 4};
    return KyrMathTransformation2D(c);
}
}  // namespace

class DimSystemMoveTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        Journal() = {};
        drawing = std::make_unique<TestDrawing>();
        auto make = [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIMove2D*>(new RecordingMember)); };
        for (const char* lateType : {"TestExplodingMember", "TestMovingMember"})
            KyrDictionary::AttachFake(lateType, KyrIMove2D::ClassId(), make, &KyrCastTo<KyrIMove2D, RecordingMember>);
        KyrDictionary::AttachFake("TestExplodingMember", KyrIDftEquivMatrixForExplode::ClassId(), make,
                                  &KyrCastTo<KyrIDftEquivMatrixForExplode, RecordingMember>);
        system = drawing->Instanciate("DrwDimSystem");
        ASSERT_TRUE(system != nullptr);
    }
    void TearDown() override {
        system = nullptr;
        kept.clear();
        drawing.reset();
        Journal() = {};
        VelmoraTest::TearDown();
    }
    // A member feature written into the system's stored member list.
    KyrBaseUnknown* Member(const char* name, bool explodes) {
        KyrISpecObject_var feature =
            drawing->MakeFeature(explodes ? "TestExplodingMember" : "TestMovingMember", nullptr, false);
        Journal().names[feature->GetImpl()] = name;
        Store(feature->GetImpl());
        kept.push_back(feature);
        return feature->GetImpl();
    }
    void Store(KyrBaseUnknown* member) {
        KyrISpecAttrAccess_var(system.get())
            ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), KyrISpecObject_var(member).get(),
                            0);
    }
    int Listed() {
        return KyrISpecAttrAccess_var(system.get())
            ->GetListSize(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList());
    }
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
    std::vector<KyrISpecObject_var> kept;
    const std::vector<std::string>& journal = Journal().calls;
};

TEST_F(DimSystemMoveTest, TheMoveIsHandedOnToEveryMemberInOrder) {
    // The stored list is a component list: it holds each member once, and no null.
    Member("a", true);
    Member("b", false);
    Member("c", true);
    ASSERT_EQ(3, Listed());
    KyrIMove2D_var move(system.get());
    ASSERT_TRUE(move != nullptr);
    EXPECT_EQ(S_OK, move->BeforeMove());
    move->Move(Shift());
    EXPECT_EQ(S_OK, move->AfterMove());
    EXPECT_EQ(0, move->GetMovable().Size());
    const std::vector<std::string> expected = {"a.BeforeMove", "b.BeforeMove", "c.BeforeMove", "a.Move",     "b.Move",
                                               "c.Move",       "a.AfterMove",  "b.AfterMove",  "c.AfterMove"};
    EXPECT_EQ(expected, journal);
}

TEST_F(DimSystemMoveTest, AnExplodeMovesMembersByTheirExplodeWhenTheyHaveOne) {
    Member("a", true);
    Member("b", false);
    KyrIDftEquivMatrixForExplode_var explode(system.get());
    ASSERT_TRUE(explode != nullptr);
    EXPECT_EQ(S_OK, explode->BeforeEquivMove());
    EXPECT_EQ(S_OK, explode->EquivMove(Shift()));
    EXPECT_EQ(S_OK, explode->AfterEquivMove());
    // The members get their 2D move's BeforeMove and AfterMove around the explode.
    const std::vector<std::string> expected = {"a.BeforeMove", "b.BeforeMove", "a.EquivMove",
                                               "b.Move",       "a.AfterMove",  "b.AfterMove"};
    EXPECT_EQ(expected, journal);
}

TEST_F(DimSystemMoveTest, AnEmptyOrEmptiedListCallsNothing) {
    // A list never valued, then an emptied one.
    for (bool emptied : {false, true}) {
        if (emptied) {
            Member("a", true);
            KyrISpecAttrAccess_var(system.get())
                ->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), 1);
            ASSERT_EQ(0, Listed());
        }
        KyrIMove2D_var move(system.get());
        EXPECT_EQ(S_OK, move->BeforeMove());
        move->Move(Shift());
        EXPECT_EQ(S_OK, move->AfterMove());
        KyrIDftEquivMatrixForExplode_var explode(system.get());
        EXPECT_EQ(S_OK, explode->EquivMove(Shift()));
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemMoveTest, AnObjectThatIsNoDimensionSystemAnswersEFail) {
    // The feature's system object is taken away: it is no dimension system any more.
    KyrDictionary::AttachFake(
        "DrwDimSystem", IID_KyrIDrwDimSystem, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    ASSERT_FALSE(KyrIDrwDimSystem_var(system.get()));
    KyrIMove2D_var move(system.get());
    ASSERT_TRUE(move != nullptr);
    EXPECT_EQ(E_FAIL, move->BeforeMove());
    move->Move(Shift());
    EXPECT_EQ(E_FAIL, move->AfterMove());
    KyrIDftEquivMatrixForExplode_var explode(system.get());
    EXPECT_EQ(E_FAIL, explode->BeforeEquivMove());
    EXPECT_EQ(S_OK, explode->EquivMove(Shift()));
    EXPECT_EQ(E_FAIL, explode->AfterEquivMove());
    EXPECT_TRUE(Checks().empty());
}
