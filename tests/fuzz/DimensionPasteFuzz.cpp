// The paste of a drafting dimension whose stored data the library did not write: its stored origin code and
// dimension type, its constraint element (none, a 2D constraint whose elements lie in the target view, another
// view or none, a geometry connection without handler, a data set with or without father, an object that is no
// feature), its owner text, whether it is in the impossible-update state, and the context type of the target.
// Whatever the input, only the paste's own error leaves the paste; a paste that ends without it has connected the
// dimension to the display and announced it.
#include <string>
#include <vector>

#include "../support/CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzPaste.h"
#include "FuzzSession.h"
#include "KyrAnnBaseError.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrICst.h"
#include "KyrIDrwElement.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestPlacedElement.h"
#include "contracts/TestDimensionContracts.h"
#include "SketchConstraint.h"
#include "contracts/TestGeometryConnection.h"

namespace {
// The constraint of the sketcher behind a 2D constraint: its elements, as the input gives them.
class Constraint : public KyrICst {
public:
    KyrBaseUnknown_var GetCstElement(int i) override {
        std::vector<KyrBaseUnknown_var>& elements = TestGeometryConnection::Of(GetImpl()).geometries;
        return i >= 1 && i <= static_cast<int>(elements.size()) ? elements[static_cast<size_t>(i - 1)] : nullptr;
    }
};

class DataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        for (const KyrBaseUnknown_var& element : Elements()) components.Append(element);
        return S_OK;
    }
    static std::vector<KyrBaseUnknown_var>& Elements() {
        static std::vector<KyrBaseUnknown_var> elements;
        return elements;
    }
};

KyrBaseUnknown_var Connector(KyrIView* in) {
    auto* connector = new KyrDrwConnector(1);
    if (in) connector->SetView(in);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession input;
    {
        FuzzInput bytes(data, size);
        const uint8_t setup = bytes.Take<uint8_t>();
        const int origin = bytes.Take<int32_t>();
        const int type = bytes.Take<int32_t>();
        const int contextKind = bytes.Take<int32_t>();
        const uint8_t constraintKind = bytes.Take<uint8_t>();
        const std::string elements = bytes.Piece();
        const std::string owner = bytes.Rest();

        TestDrawing& drawing = input.drawing;
        AttachDimensionContracts();
        TestGeometryConnection::Attach();
        ccp::Attach<KyrICst, Constraint>("TestGeometryConnection");
        ccp::Attach<KyrIAnnDimensionalDataSet, DataSet>("FuzzDataSet");
        ccp::Attach<KyrIAnnEltInContext, TestPlacedElement>("FuzzPlacedElement");
        KyrSpecOwnerStandIn::Attach("DrwDimension");

        KyrIView_var target = KyrAdopt(drawing.sheet->CreateView("target"));
        KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("other"));
        TestDimension dimension = DimensionBuilder::NewDimension(drawing, false);
        KyrISpecObject_var feature = dimension.feature;
        KyrIAnnDimensionModel_var attributes(feature.get());
        FUZZ_REQUIRE(attributes);
        attributes->SetCreationType(origin);
        attributes->SetDimType(type);
        KyrSpecOwnerStandIn::Of(feature.get()) = KyrUnicodeString(owner);
        if (setup & 1) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature.get(), 0, 1);

        // The constraint element's elements: connectors in the target view, another view or none, or plain objects.
        std::vector<KyrBaseUnknown_var> picked;
        for (size_t i = 0; i < elements.size() && i < 4; ++i) {
            switch (static_cast<uint8_t>(elements[i]) % 4) {
                case 0:
                    picked.push_back(Connector(target.get()));
                    break;
                case 1:
                    picked.push_back(Connector(other.get()));
                    break;
                case 2:
                    picked.push_back(Connector(nullptr));
                    break;
                default:
                    picked.push_back(KyrAdopt(new KyrBaseUnknown));
                    break;
            }
        }
        DataSet::Elements() = picked;
        KyrISpecObject_var constraint;
        switch (constraintKind % 6) {
            case 1:
            case 2:
                if (constraintKind % 6 == 1 && picked.size() <= 3) {
                    // A sketch constraint of the drawing on the elements, its geometry connection too.
                    constraint = MakeUnplacedSketchConstraint(drawing, 0, picked);
                    FUZZ_REQUIRE(constraint);
                } else {
                    // The double: a connection that is no constraint, or a fourth element, no real one holds.
                    constraint = drawing.MakeFeature("TestGeometryConnection", "constraint", false);
                    TestGeometryConnection::Of(constraint.get()).geometries = picked;
                    TestGeometryConnection::Of(constraint.get()).handler = constraintKind % 6 == 1;
                }
                if (setup & 2) (setup & 4 ? other : target)->AddComponent(constraint.get());
                break;
            case 3:
            case 4:
                constraint = drawing.MakeFeature("FuzzDataSet", "data set", false);
                if (constraintKind % 6 == 4) target->AddComponent(constraint.get());
                break;
            case 5:
                constraint = drawing.MakeFeature("FuzzPlainFeature", "plain", false);
                break;
            default:
                break;
        }
        if (constraint) attributes->SetConstraint(constraint.get());

        // The target: the view itself, or an element placed in a context of the input's type.
        KyrISpecObject_var onto(target.get());
        auto context = KyrAdopt(new TestSetContext(contextKind, target.get()));
        if (setup & 8) {
            TestPlacedElement::Context() = static_cast<KyrIAnn2DPresentationContext*>(context.get());
            onto = drawing.MakeFeature("FuzzPlacedElement", "placed", true);
        }

        KyrIDrwElement_var element(feature.get());
        FUZZ_REQUIRE(element);
        const bool raised = PasteRaises(element.get(), onto);
        if (!raised) {
            bool announced = false;
            for (KyrBaseUnknown* created : KyrDibVisuEventsToolbox::Created())
                announced = announced || created == feature->GetImpl();
            FUZZ_REQUIRE(announced);
        }
        TestPlacedElement::Context() = nullptr;
        DataSet::Elements().clear();
    }
    return 0;
}
