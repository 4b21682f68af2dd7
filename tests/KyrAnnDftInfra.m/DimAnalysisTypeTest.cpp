// The analysis codes of a dimension or another annotation, and their stored list "StatusAttr".
#include <gtest/gtest.h>

#include <vector>

#include "DimensionBuilder.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DConstraint.h"
#include "KyrI2DHybConstraint.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "KyrDMGeometry2D.h"
#include "KyrI2DWFGeometry.h"
#include "KyrICstFactory.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"
#include "GeneratedViews.h"
#include "SketchConstraint.h"

namespace {
// The view's measured dimensional constraint on a point of the view: a constraint of the drawing that is no 2D
// constraint of its sketch.
KyrISpecObject_var ViewConstraint(TestDrawing& owner) {
    KyrICstFactory_var factory(owner.view.get());
    if (!factory) return nullptr;
    auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(0.0, 0.0)));
    KyrBaseUnknown_var element(static_cast<KyrI2DWFGeometry*>(point.get()));
    return KyrISpecObject_var(
        factory->CreateConstraint(0, element.get(), nullptr, nullptr, KyrUnicodeString("Measured"), 0.0).get());
}
// The view's measured dimensional constraint of the type given, made on a point of the view and then put on the
// parents given (elements 1 to 3, the others none): a plain constraint of the view, neither a 2D constraint of its
// sketch nor a hybrid one, whatever its parents.
KyrISpecObject_var ViewConstraintOn(TestDrawing& owner, int type, const std::vector<KyrBaseUnknown_var>& parents) {
    KyrICstFactory_var factory(owner.view.get());
    if (!factory || parents.size() > 3) return nullptr;
    auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(0.0, 0.0)));
    KyrBaseUnknown_var element(static_cast<KyrI2DWFGeometry*>(point.get()));
    KyrISpecObject_var made(
        factory->CreateConstraint(type, element.get(), nullptr, nullptr, KyrUnicodeString("Measured"), 0.0).get());
    KyrICst_var cst(made.get());
    if (!cst) return nullptr;
    for (int index = 1; index <= 3; ++index) {
        const size_t at = size_t(index - 1);
        if (cst->SetCstElement(index, at < parents.size() ? parents[at].get() : nullptr) != S_OK) return nullptr;
    }
    if (KyrI2DConstraint_var(made.get()) || KyrI2DHybConstraint_var(made.get())) return nullptr;
    return made;
}

std::vector<int> Codes(const KyrRawCollint& codes) {
    return std::vector<int>(codes.begin(), codes.end());
}

class DimAnalysisType : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        SetCreationType(1);
    }
    void SetCreationType(int type) const {
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.CreationType().SlotIndex);
    }
    // Writes a status list as stored data: the integers as given, no count check.
    static void Store(const KyrISpecObject_var& feature, const std::vector<int>& list) {
        KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
        if (!status) KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey* key = access->GetAttrKey("StatusAttr");
        access->UnsetAttributeValue(key);
        for (int value : list) access->SetInteger(key, value);
    }
    static std::vector<int> Stored(const KyrISpecObject_var& feature) {
        std::vector<int> list;
        KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
        if (!status) return list;
        for (int i = 1; i <= status->GetListSize(); ++i) list.push_back(status->GetInteger(i));
        return list;
    }
    void SetImpossibleUpdate() const {
        KyrISpecAttribute_var updateKO = KyrAdopt(dimension.feature->AddAttribute("UpdateKO", KyrSpecKindInteger));
        KyrISpecAttrAccess_var access(dimension.feature.get());
        access->SetInteger(access->GetAttrKey("UpdateKO"), 1);
    }
};

TEST_F(DimAnalysisType, AStoredListIsReadWithinItsOwnLength) {
    struct Case {
        const char* what;
        std::vector<int> list;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"two codes", {2, 5, 9}, {5, 9}},
        {"a count beyond the list", {7, 5}, {5}},
        {"an empty list", {}, {}},
        {"a count alone", {3}, {}},
        {"a negative count", {-4, 3}, {}},
        {"a repeated code", {3, 5, 5, 9}, {5, 9}},
        {"codes beyond the count", {1, 10, 11}, {10}},
    };
    KyrISpecObject_var text = drawing.Instanciate("DrwText");
    for (const Case& c : cases) {
        Store(text, c.list);
        KyrRawCollint codes;
        codes.Append(99);
        EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(text, codes, 0));
        EXPECT_EQ(c.codes, Codes(codes)) << c.what;
        EXPECT_EQ(c.list, Stored(text)) << c.what << ": reading writes nothing";
    }
}

TEST_F(DimAnalysisType, AFirstCallComputesAndStoresAndTheNextReadsBack) {
    SetCreationType(6);
    KyrRawCollint codes;
    ASSERT_EQ(nullptr, KyrAdopt(dimension.feature->GetAttribute("StatusAttr")));
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 0));
    EXPECT_EQ(std::vector<int>{11}, Codes(codes));
    KyrISpecAttribute_var status = KyrAdopt(dimension.feature->GetAttribute("StatusAttr"));
    ASSERT_TRUE(status);
    EXPECT_EQ(KyrSpecKindList, status->GetType());
    EXPECT_EQ(KyrSpecKindInteger, status->GetListType());
    EXPECT_EQ((std::vector<int>{1, 11}), Stored(dimension.feature));

    SetCreationType(5);  // stored codes are answered without recomputation
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 0));
    EXPECT_EQ(std::vector<int>{11}, Codes(codes));
    SetImpossibleUpdate();
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 0));
    EXPECT_EQ((std::vector<int>{1, 11}), Codes(codes));
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1));
    EXPECT_EQ((std::vector<int>{9, 1}), Codes(codes));
    EXPECT_EQ((std::vector<int>{2, 9, 1}), Stored(dimension.feature));
}

TEST_F(DimAnalysisType, AStoredEightStaysWhileTheConstraintIsNotUpToDate) {
    KyrISpecObject_var constraint = ViewConstraint(drawing);
    ASSERT_TRUE(constraint);
    SetHolder(constraint.get());
    Store(dimension.feature, {1, 8});
    constraint->SetUpToDate(0);
    KyrRawCollint codes;
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1));
    EXPECT_EQ(std::vector<int>{8}, Codes(codes));
    EXPECT_EQ((std::vector<int>{1, 8}), Stored(dimension.feature));
    constraint->SetUpToDate(1);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1));
    EXPECT_TRUE(Codes(codes).empty());
    EXPECT_EQ(std::vector<int>{0}, Stored(dimension.feature));
}

TEST_F(DimAnalysisType, AnUnresolvedConnectionIsolatesTheDimension) {
    // A direct geometry connection, which is no constraint: it resolves to nothing (E_FAIL).
    KyrISpecObject_var connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
    ASSERT_TRUE(connection);
    ASSERT_FALSE(KyrIAnnDimConstraintGeomHandler_var(connection.get()));
    KyrBaseUnknown_var resolved;
    ASSERT_EQ(E_FAIL, KyrIAnnGeometryConnection_var(connection.get())->GetResolvedConnection(resolved));
    SetHolder(connection.get());
    KyrRawCollint codes;
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1));
    EXPECT_EQ(std::vector<int>{9}, Codes(codes));
}

TEST_F(DimAnalysisType, AnotherAnnotationIsSixAndNoFeatureIsRefused) {
    KyrISpecObject_var text = drawing.Instanciate("DrwText");
    KyrRawCollint codes;
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(text, codes, 0));
    EXPECT_EQ(std::vector<int>{6}, Codes(codes));
    EXPECT_EQ((std::vector<int>{1, 6}), Stored(text));
    EXPECT_TRUE(Checks().empty());
    codes.Append(3);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::GetAnalysisType(nullptr, codes, 0));
    EXPECT_TRUE(Codes(codes).empty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}
TEST_F(DimAnalysisType, AConstraintElsewhereIsThreeDAndASketchConstraintHereIsDriving) {
    TestDrawing other("Part document");
    // The view's hybrid constraint, on a drafting connector of a line of the view.
    auto hybrid = [](TestDrawing& owner) -> KyrISpecObject_var {
        auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
        auto* made = new KyrDrwConnector(1);
        made->SetConnectorFeature(true);
        made->AppendPointed(static_cast<KyrI2DWFGeometry*>(line.get()));
        KyrBaseUnknown_var connector = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(made)));
        KyrICstFactory_var factory(owner.view.get());
        if (!factory) return nullptr;
        KyrISpecObject_var constraint(
            factory->CreateConstraint(6, connector.get(), nullptr, nullptr, KyrUnicodeString("Measured"), 0.0).get());
        if (!KyrI2DHybConstraint_var(constraint.get())) return nullptr;
        return constraint;
    };
    enum class Kind { View, Sketch, Hybrid };  // the view's plain constraint, its sketch's 2D one, a hybrid one
    struct Case {
        const char* what;
        int creationType;
        TestDrawing* in;
        Kind kind;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"a constraint in another document", 0, &other, Kind::View, {7}},
        {"the same, not created on it", 1, &other, Kind::View, {}},
        {"a constraint in the dimension's document", 0, &drawing, Kind::View, {}},
        {"a 2D constraint beside the dimension", 1, &drawing, Kind::Sketch, {3}},
        {"a hybrid 2D constraint beside the dimension", 1, &drawing, Kind::Hybrid, {3}},
        {"a 2D constraint of another container", 0, &other, Kind::Sketch, {7}},
    };
    for (const Case& c : cases) {
        SetCreationType(c.creationType);
        KyrISpecObject_var constraint = c.kind == Kind::View     ? ViewConstraint(*c.in)
                                        : c.kind == Kind::Sketch ? MakeSketchConstraint(*c.in, 2)
                                                                 : hybrid(*c.in);
        ASSERT_TRUE(constraint) << c.what;
        SetHolder(constraint.get());
        KyrRawCollint codes;
        EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1)) << c.what;
        EXPECT_EQ(c.codes, Codes(codes)) << c.what;
    }
    SetHolder(nullptr);
}
TEST_F(DimAnalysisType, TheConstraintsParentsGiveTheirCodes) {
    KyrISpecObject_var geometry = drawing.MakeFeature("2DLine", nullptr, false);
    auto connector = [&](bool pointed, bool furtive) {
        auto* made = new KyrDrwConnector(1);
        made->SetConnectorFeature(true);
        if (pointed) made->AppendPointed(geometry.get());
        made->SetOnFurtiveGeom(furtive);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(made)));
    };
    KyrBaseUnknown_var drawItem = KyrAdopt(static_cast<KyrBaseUnknown*>(new TestDrawItem));
    KyrBaseUnknown_var ordinary = connector(true, false);
    KyrBaseUnknown_var unavailable = connector(false, false);
    KyrBaseUnknown_var furtive = connector(true, true);
    struct Case {
        const char* what;
        int constraintType, creationType;
        std::vector<KyrBaseUnknown_var> parents;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"draw item, unavailable, furtive: stops at the second", 16, 1, {drawItem, unavailable, furtive}, {0, 1}},
        {"draw item then furtive", 16, 1, {drawItem, furtive}, {9}},
        {"furtive, creation type 8", 2, 8, {furtive, ordinary}, {0}},
        {"furtive, creation type 9", 2, 9, {ordinary, furtive}, {1}},
        {"furtive, isolated once with creation type 5", 13, 5, {furtive}, {9}},
        {"an unavailable parent", 7, 1, {ordinary, unavailable}, {1}},
        {"only the parents of the type are examined", 6, 1, {ordinary, unavailable}, {}},
        {"no element under creation type 3", 2, 3, {nullptr, nullptr}, {1}},
        {"a type without parents under creation type 3", 0, 3, {ordinary}, {1}},
        {"available parents", 18, 3, {ordinary, ordinary}, {}},
    };
    for (const Case& c : cases) {
        SetCreationType(c.creationType);
        KyrISpecObject_var constraint = ViewConstraintOn(drawing, c.constraintType, c.parents);
        ASSERT_TRUE(constraint) << c.what;
        SetHolder(constraint.get());
        KyrRawCollint codes;
        EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1)) << c.what;
        EXPECT_EQ(c.codes, Codes(codes)) << c.what;
    }
    SetHolder(nullptr);
}
TEST_F(DimAnalysisType, ADimensionOnGeometryItsGeneratedViewHidesIsTen) {
    GeneratedViews::SetHiddenLineView(drawing.view.get(), true);
    KyrISpecObject_var geometry = drawing.MakeFeature("2DLine", nullptr, false);
    // A connector whose geometry changed under it (state 1), with that many items generated from it.
    auto changed = [&](int generatedItems) {
        auto* made = new KyrDrwConnector(1);
        made->SetConnectorFeature(true);
        made->AppendPointed(geometry.get());
        made->SetState(1);
        made->SetGenItems(std::vector<KyrBaseUnknown_var>(generatedItems, KyrBaseUnknown_var(geometry.get())));
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(made)));
    };
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> parents;
        bool hiddenLineView;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"a changed connector without generated items", {changed(0)}, true, {10}},
        {"one of two changed connectors with generated items", {changed(0), changed(2)}, true, {10}},
        {"both with generated items", {changed(1), changed(1)}, true, {}},
        {"a view without hidden-line view", {changed(0)}, false, {}},
    };
    for (const Case& c : cases) {
        GeneratedViews::SetHiddenLineView(drawing.view.get(), c.hiddenLineView);
        KyrISpecObject_var constraint = ViewConstraintOn(drawing, 2, c.parents);
        ASSERT_TRUE(constraint) << c.what;
        SetHolder(constraint.get());
        KyrRawCollint codes;
        EXPECT_EQ(S_OK, KyrDrwDimServices::GetAnalysisType(dimension.feature, codes, 1)) << c.what;
        EXPECT_EQ(c.codes, Codes(codes)) << c.what;
    }
    SetHolder(nullptr);
}
}  // namespace
