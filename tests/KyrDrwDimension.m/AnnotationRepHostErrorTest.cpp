// A host error raised by a legacy drawing routine while a 2D annotation representation is made: every creation
// form answers null with one report, leaves nothing behind, lets no host error through, and closes the legacy
// visualisation where the form closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DistanceDimensionFixture.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "RaisingDrawRoutine.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep";

enum class Form { ElementClosing, ElementOpen, Symbol, SymbolOpen, SystemMember };

int Count(const std::string& name) {
    int count = 0;
    for (const KyrLgcCall& call : KyrLgcState::Get().journal) count += call.name == name;
    return count;
}
}  // namespace

class AnnotationRepHostError : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        number = BuildLegacyElement();
        ASSERT_GT(number, 0);
    }
    Kyr2DAnnotationRep* Create(Form form) {
        const KyrModelIdentificator identificator(dimension.feature.get());
        long long identifiers[2] = {number, 0};
        CodeVisu code;
        code.code = 3;
        switch (form) {
            case Form::ElementClosing:
            case Form::ElementOpen:
                return Kyr2DAnnotationRep::CreateRep(identificator, number, Kyr2DAnnotationRep::Drawing, nullptr,
                                                     form == Form::ElementClosing ? 1 : 0, nullptr, -1);
            case Form::Symbol:
            case Form::SymbolOpen:
                return Kyr2DAnnotationRep::CreateRep(identificator, number, identifiers, 0.0f, 0.0f, nullptr, nullptr,
                                                     nullptr, 'x', 0, Kyr2DAnnotationRep::Drawing, nullptr,
                                                     form == Form::Symbol ? 1 : 0);
            case Form::SystemMember:
                return Kyr2DAnnotationRep::CreateRep(1, 1, 1, number, &code, Kyr2DAnnotationRep::Drawing, 'x',
                                                     KyrBaseUnknown_var(dimension.feature.get()));
        }
        return nullptr;
    }
    int number = 0;
};

TEST_F(AnnotationRepHostError, EveryFormAnswersNullWithOneReportAndClosesWhereItCloses) {
    struct Row {
        Form form;
        const char* routine;
        int at;
        bool closes;
    };
    const Row rows[] = {
        // The first drawing call of the build, and a later one among the sub-elements.
        {Form::ElementClosing, "tcvcop", 1, true},
        {Form::ElementClosing, "tcvcob", 2, true},
        {Form::ElementOpen, "tcvcop", 1, false},
        {Form::ElementOpen, "tcvcob", 3, false},
        {Form::Symbol, "tcvcop", 1, true},
        {Form::SymbolOpen, "tcvcop", 1, false},
        {Form::SystemMember, "tcvcop", 1, true},
        {Form::SystemMember, "tcvcob", 2, true},
        // The closing call itself raises: it is called once more, and nothing is left open.
        {Form::ElementClosing, "v2sco4", 1, true},
        {Form::SystemMember, "v2sco4", 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.form) << " " << row.routine << " " << row.at);
        // The same form without the switch builds, and draws the sub-elements the later raise needs.
        KyrLgcState::Get().ClearJournal();
        Kyr2DAnnotationRep* made = Create(row.form);
        ASSERT_NE(nullptr, made);
        if (row.form != Form::Symbol && row.form != Form::SymbolOpen) {
            EXPECT_LE(row.at, Count(row.routine));
        }
        made->Destroy();
        if (!row.closes) v2sco4();

        ClearChecks();
        KyrLgcState::Get().ClearJournal();
        ExpectNullOnRaise(row.routine, row.at, [&] { return Create(row.form); });
        // One report of the representation's own (the build's other reports are the fixture standard's).
        std::vector<CheckReport> own;
        for (const CheckReport& check : Checks())
            if (check.source == kSource) own.push_back(check);
        ASSERT_EQ(1u, own.size());
        EXPECT_EQ("BOOL IS FALSE", own[0].kind);
        if (row.closes) {
            // Opened once, closed: a raising close is called again.
            EXPECT_EQ(std::string(row.routine) == "v2sco4" ? 2 : 1, Count("v2sco4"));
            EXPECT_EQ(0, KyrLgcDrawState::Get().open);
        } else {
            EXPECT_EQ(0, Count("v2sco4"));
            v2sco4();
        }
    }
}
