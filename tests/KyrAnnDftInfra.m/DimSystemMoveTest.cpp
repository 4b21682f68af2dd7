// The move and explode of a dimension system are handed on to its member dimensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIMove2D.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"

namespace {
// A member dimension that records the move calls it receives; it may refuse the explode protocol.
class RecordingMember : public KyrIMove2D, public KyrIDftEquivMatrixForExplode {
public:
    RecordingMember(std::vector<std::string>& journal, const char* name, bool explodes)
        : _journal(journal), _name(name), _explodes(explodes) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIMove2D) return static_cast<KyrIMove2D*>(this);
        if (iid == IID_KyrIDftEquivMatrixForExplode && _explodes)
            return static_cast<KyrIDftEquivMatrixForExplode*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT BeforeMove() override { return Note("BeforeMove", E_FAIL); }
    void Move(const KyrMathTransformation2D&) override { Note("Move", S_OK); }
    HRESULT AfterMove() override { return Note("AfterMove", E_FAIL); }
    KyrListValKyrBaseUnknown_var GetMovable() override { return {}; }
    HRESULT BeforeEquivMove() override { return Note("BeforeEquivMove", S_OK); }
    HRESULT EquivMove(const KyrMathTransformation2D&) override { return Note("EquivMove", E_FAIL); }
    HRESULT AfterEquivMove() override { return Note("AfterEquivMove", S_OK); }

private:
    HRESULT Note(const char* operation, HRESULT answer) {
        _journal.push_back(_name + "." + operation);
        return answer;
    }
    std::vector<std::string>& _journal;
    std::string _name;
    bool _explodes;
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
        drawing = std::make_unique<TestDrawing>();
        system = drawing->Instanciate("DrwDimSystem");
        ASSERT_TRUE(system != nullptr);
    }
    void TearDown() override {
        system = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    KyrBaseUnknown_var Member(const char* name, bool explodes) {
        return KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<KyrIMove2D*>(new RecordingMember(journal, name, explodes))));
    }
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var system;
    std::vector<std::string> journal;
};

TEST_F(DimSystemMoveTest, TheMoveIsHandedOnToEveryMemberInOrder) {
    TestDimSystem::Attach();
    KyrBaseUnknown_var a = Member("a", true), b = Member("b", false);
    TestDimSystem::Of(system).members = {a, nullptr, b, a};
    KyrIMove2D_var move(system.get());
    ASSERT_TRUE(move != nullptr);
    EXPECT_EQ(S_OK, move->BeforeMove());
    move->Move(Shift());
    EXPECT_EQ(S_OK, move->AfterMove());
    EXPECT_EQ(0, move->GetMovable().Size());
    const std::vector<std::string> expected = {"a.BeforeMove", "b.BeforeMove", "a.BeforeMove", "a.Move",     "b.Move",
                                               "a.Move",       "a.AfterMove",  "b.AfterMove",  "a.AfterMove"};
    EXPECT_EQ(expected, journal);
}

TEST_F(DimSystemMoveTest, AnExplodeMovesMembersByTheirExplodeWhenTheyHaveOne) {
    TestDimSystem::Attach();
    TestDimSystem::Of(system).members = {Member("a", true), Member("b", false)};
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

TEST_F(DimSystemMoveTest, AnEmptySystemOrAnUnreadableListCallsNothing) {
    TestDimSystem::Attach();
    for (HRESULT status : {S_OK, E_FAIL}) {
        TestDimSystem::Of(system).status = status;
        TestDimSystem::Of(system).members =
            status == S_OK ? std::vector<KyrBaseUnknown_var>{} : std::vector<KyrBaseUnknown_var>{Member("a", true)};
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
