// A drafting dimension out of any view, as the host pastes it, on the library's own dimension objects, whose
// build records the modes it is asked for (answering what the test gives) and whose isolation is recorded; a
// target view on the drawing's sheet, and constraint elements of each kind: a 2D constraint (a geometry
// connection with its constraint-geometry handler, whose elements may be connectors), a geometry connection
// without handler ("AnnGeometryConnection"), a dimensional data set.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnBaseError.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwConnector.h"
#include "KyrDrwView.h"
#include "KyrRegistration.h"
#include "KyrICst.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIIsolate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecOwnerStandIn.h"
#include "SketchConstraint.h"
#include "TestPlacedElement.h"
#include "contracts/TestDimensionFixture.h"

namespace dimpaste {
// The model of the pasted dimension: the library's, but its build only records the mode and answers what it is
// told, optionally leaving the dimension in the impossible-update state.
class PasteModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT Build(int mode) override {
        builds.push_back(mode);
        if (impossibleAfter) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(GetImpl(), 0, 1);
        return answer;
    }
    std::vector<int> builds;
    HRESULT answer = S_OK;
    bool impossibleAfter = false;
};

class RecordedIsolation : public KyrIIsolate {
public:
    HRESULT Isolate(int mode) override {
        modes.push_back(mode);
        return S_OK;
    }
    std::vector<int> modes;
};

// A dimensional data set: its elements as the test gives them.
class DataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        for (const KyrBaseUnknown_var& element : Elements()[GetImpl()]) components.Append(element);
        return S_OK;
    }
    static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>>& Elements() {
        static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>> elements;
        return elements;
    }
};
}  // namespace dimpaste

class DimPasteTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new dimpaste::PasteModel); },
            &KyrCastTo<KyrIDrwDimDimensionMdl, dimpaste::PasteModel>, true);
        ccp::Attach<KyrIIsolate, dimpaste::RecordedIsolation>("DrwDimension", true);
        ccp::Attach<KyrIAnnDimensionalDataSet, dimpaste::DataSet>("TestDataSet");
        ccp::Attach<KyrIAnnEltInContext, TestPlacedElement>("TestPlacedElement");
        KyrSpecOwnerStandIn::Attach("DrwDimension");
        TestDimensionFixture::SetUp();
        target = KyrAdopt(drawing.sheet->CreateView("target"));
        Fresh();
    }
    // A new dimension out of any view, as pasted, in place of the last.
    void Fresh() {
        dimension = DimensionBuilder::NewDimension(drawing, false);
        asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
        model = KyrIDrwDimDimensionMdl_var(dimension.feature.get());
        access = KyrISpecAttrAccess_var(dimension.feature.get());
        ClearChecks();
    }
    void TearDown() override {
        dimpaste::DataSet::Elements().clear();
        TestPlacedElement::Context() = nullptr;
        target = nullptr;
        TestDimensionFixture::TearDown();
    }

    dimpaste::PasteModel& Model() const { return *dynamic_cast<dimpaste::PasteModel*>(model.get()); }
    std::vector<int>& Isolations() const {
        return ccp::Double<KyrIIsolate, dimpaste::RecordedIsolation>(dimension.feature.get())->modes;
    }
    // A 2D constraint of the dimension, a sketch constraint on the elements given (its geometry connection too),
    // under no view until a test places it.
    KyrISpecObject_var NewConstraint(const std::vector<KyrBaseUnknown_var>& elements) {
        KyrISpecObject_var constraint = MakeUnplacedSketchConstraint(drawing, 0, elements);
        EXPECT_TRUE(constraint);
        if (!constraint) return nullptr;
        SetHolder(constraint.get());
        return constraint;
    }
    // A geometry connection of the dimension that is no constraint: an "AnnGeometryConnection" under no view
    // holding one referenced datum.
    KyrISpecObject_var NewGeometryConnection() {
        KyrISpecObject_var connection = drawing.Instanciate("AnnGeometryConnection", "connection", false);
        KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", "datum", false);
        EXPECT_TRUE(connection && datum);
        if (!connection || !datum) return nullptr;
        EXPECT_EQ(S_OK, KyrISpecAttrAccess_var(connection.get())
                            ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                            datum.get(), 0));
        SetHolder(connection.get());
        return connection;
    }
    KyrISpecObject_var NewDataSet(const std::vector<KyrBaseUnknown_var>& elements) {
        KyrISpecObject_var dataSet = drawing.MakeFeature("TestDataSet", "data set", false);
        dimpaste::DataSet::Elements()[dataSet->GetImpl()] = elements;
        SetHolder(dataSet.get());
        return dataSet;
    }
    // A connector placed in the view given (none: in no view).
    static KyrBaseUnknown_var Connector(KyrIView* in) {
        auto* connector = new KyrDrwConnector(1);
        if (in) connector->SetView(in);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }
    KyrBaseUnknown_var ConstraintLink() const {
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        KyrISpecObject* linked = nullptr;
        attributes->GetConstraint(linked);
        return KyrBaseUnknown_var(KyrAdopt(linked).get());
    }
    // Pastes onto the target; the message raised, empty when nothing.
    std::string PasteOnto(KyrBaseUnknown* onto) {
        KyrIDrwElement_var element(dimension.feature.get());
        if (!element) return "no paste adapter";
        KyrISpecObject_var targetFeature(onto);
        try {
            element->AdjustForPaste(targetFeature);
        } catch (KyrError* error) {
            std::string message = error->GetMessage();
            error->Release();
            return message;
        }
        return "";
    }
    // The holders the dimension was connected under in the display, then whether its creation was announced.
    std::vector<KyrBaseUnknown*> ConnectedUnder() const {
        std::vector<KyrBaseUnknown*> holders;
        for (const auto& [holder, object] : KyrDibVisuEventsToolbox::Connected())
            if (object == dimension.feature->GetImpl()) holders.push_back(holder->GetImpl());
        return holders;
    }
    bool Announced() const {
        for (KyrBaseUnknown* created : KyrDibVisuEventsToolbox::Created())
            if (created == dimension.feature->GetImpl()) return true;
        return false;
    }
    // The father the dimension's last announced creation named (null when none or no creation).
    KyrBaseUnknown* AnnouncedFather() const {
        KyrBaseUnknown* father = nullptr;
        for (const KyrDibVisuEventsToolbox::Event& event : KyrDibVisuEventsToolbox::Events())
            if (event.kind == "Create" && event.object == dimension.feature->GetImpl()) father = event.other;
        return father;
    }
    // Whether the feature is in the view's feature list.
    static bool InFeatureList(KyrIView* view, KyrBaseUnknown* feature) {
        KyrISpecAttrAccess_var viewAccess(view);
        KyrISpecAttrKey_var list = KyrAdopt(viewAccess->GetAttrKey("_FtrList"));
        for (int i = 1, n = list ? viewAccess->GetListSize(list.get()) : 0; i <= n; ++i) {
            KyrISpecObject_var member = KyrAdopt(viewAccess->GetSpecObject(list.get(), i));
            if (member && member->GetImpl() == feature->GetImpl()) return true;
        }
        return false;
    }

    KyrIView_var target;
};
