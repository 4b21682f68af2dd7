#include "RegistrationWalk.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AnnDimensionalDataSetFactory.h"
#include "DimensionBuilder.h"
#include "KyrAnnGeometryConnectionInView.h"
#include "Kyr2DAssocSelectionFactory.h"
#include "KyrDMGeometry2D.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrAnnDimFactory.h"
#include "KyrIAnnDimension.h"
#include "KyrDictionary.h"
#include "KyrIHvzAssemblyManager.h"
#include "KyrIHvzExtend.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMStructure.h"
#include "KyrDifTemplate.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwSheet.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrDrwDimValueSubset.h"
#include "KyrIDrwChainedDimSystem.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrDrwBagOfItems.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwStackedDimSystem.h"
#include "KyrIEarlySpec.h"
#include "KyrOsmEarlyEmulator.h"
#include "KyrPathObject.h"
#include "KyrSpecObject.h"
#include "KyrSpecCatalog.h"
#include "KyrSpecContainer.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"

namespace RegistrationWalk {
namespace {
// Keeps the object's drawing alive for the caller: features and views belong to their documents.
KyrBaseUnknown* Hand(KyrBaseUnknown* object) {
    if (object) object->AddRef();
    return object;
}

// An annotation dimension acting as a constraint, or its data set (under a holder under it), so that the entries
// its preconditions guard answer.
KyrBaseUnknown* MakeConstrainedAnnotationObject(TestDrawing& drawing, bool dataSet) {
    KyrAnnDimFactory factory(drawing.view.get());
    KyrBaseUnknown_var dimension =
        factory.CreateAnnDimension(0, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0);
    KyrIAnnDimension_var(dimension.get())->SetConstrained(true);
    if (!dataSet) return Hand(dimension.get());
    KyrBaseUnknown_var set;
    AnnDimensionalDataSetFactory(drawing.view.get()).CreateDimensionalDataSet(set);
    KyrISpecObject_var holder = drawing.MakeFeature("AnnDataSetHolder", nullptr, false);
    KyrSpecObject::FromComponent(holder.get())->AdoptComponent(KyrISpecObject_var(set.get()).get());
    KyrSpecObject::FromComponent(dimension.get())->AdoptComponent(holder.get());
    KyrAnnDimFactory::SetDataSet(dimension.get(), set.get());
    return Hand(set.get());
}

KyrBaseUnknown* MakeDraftingObject(const std::string& lateType) {
    TestDrawing drawing("RegistrationWalk");
    // The main view of a detail sheet: every extension of views answers on it, the template set's guard too.
    if (lateType == "View") {
        if (auto* sheet = dynamic_cast<KyrDrwSheet*>(drawing.sheet->GetImpl())) sheet->SetDetailSheet(true);
        return Hand(drawing.view.get());
    }
    if (lateType.rfind("DIF", 0) == 0 || lateType.rfind("PCCMemDIF", 0) == 0)
        return Hand(static_cast<KyrISpecObject*>(
            KyrDifTemplate::Create(lateType.c_str(), nullptr, KyrSpecContainer::FromComponent(drawing.container))
                .get()));
    if (lateType == "AnnDimension" || lateType == "AnnDimensionalDataSet")
        return MakeConstrainedAnnotationObject(drawing, lateType == "AnnDimensionalDataSet");
    if (lateType == "Sheet") return Hand(drawing.sheet.get());
    // A 2D associative selection, made only by its factory: of a line of the drawing.
    if (lateType == "Kyr2DAssocSelection") {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
        KyrI2DAssocSelection_var selection;
        Kyr2DAssocSelectionFactory::Create2DAssocSelection(line.get(), drawing.view.get(), selection);
        return Hand(selection.get());
    }
    // A selection-set facade, made only by its static constructor: of one selection of the view.
    if (lateType == "KyrAnnSelectionSetFacade") {
        KyrAnnSelection selection(KyrIAnn2DPresentationContext_var(drawing.view.get()).get(), drawing.view.get(),
                                  nullptr, 0);
        KyrListPtrKyrAnnSelection selections;
        selections.Append(&selection);
        return KyrAnnSelectionSetFacade::s_CreateInstance(selections);
    }
    if (lateType == "DrwDrawing") return Hand(drawing.drawing.get());
    if (lateType == "KyrDrwCont") return Hand(drawing.container.get());
    if (lateType == "LgcAnndCont") {
        KyrIDrwAccessContainer_var access(drawing.container.get());
        void* legacy = nullptr;
        if (access) access->GetLgcContainer(IID_KyrBaseUnknown, &legacy);
        return static_cast<KyrBaseUnknown*>(legacy);
    }
    // A feature made from the drafting startup of that type.
    for (const std::string& name : KyrSpecCatalog::ListStartups("DraftCatalog.feat")) {
        const KyrStartupDefinition* startup = KyrSpecCatalog::FindStartup("DraftCatalog.feat", name.c_str());
        if (startup && startup->lateType == lateType)
            return Hand(drawing.Instanciate(name.c_str(), nullptr, true).get());
    }
    // A feature of a startup whose type has that late type among its parents.
    for (const std::string& name : KyrSpecCatalog::ListStartups("DraftCatalog.feat")) {
        const KyrStartupDefinition* startup = KyrSpecCatalog::FindStartup("DraftCatalog.feat", name.c_str());
        if (!startup) continue;
        std::vector<std::string> chain = KyrDictionary::GetLateTypeChain(startup->lateType.c_str());
        if (std::find(chain.begin() + 1, chain.end(), lateType) != chain.end())
            return Hand(drawing.Instanciate(name.c_str(), nullptr, true).get());
    }
    // An early object of a registered type.
    if (KyrOsmEarlyEmulator::Find(lateType.c_str()))
        return Hand(KyrCreateEarlySpec(lateType.c_str(), lateType.c_str(), drawing.container).get());
    // A host feature of a type the host makes without a startup here (tables, callouts, images ...).
    for (const char* hostType : {"AnnCallout",
                                 "DrwAnnSymbol",
                                 "AnnViewText",
                                 "DrwTable",
                                 "AnnRasterImageStream",
                                 "AnnVectorImageStream",
                                 "DrwSimpleText",
                                 "DrwGDT",
                                 "DrwDatumTarget",
                                 "DrwDatumFeature",
                                 "DrwBalloon",
                                 "DrwCoordDimension",
                                 "DrwRough",
                                 "DrwTextBroken",
                                 "DrwSubText",
                                 "DrwTextStyle",
                                 "2DLine",
                                 "DrwConnector",
                                 "ConstraintDRW",
                                 "ConstraintDYS",
                                 "AnnDimension",
                                 "ViewTlv",
                                 "DrwDetail"})
        if (lateType == hostType) return Hand(drawing.MakeFeature(hostType).get());
    return nullptr;
}
}  // namespace

KyrBaseUnknown* NewObjectOfLateType(const char* lateType) {
    if (!lateType) return nullptr;
    // A value subset: the main part of the value of a fresh dimension.
    if (std::string(lateType) == "KyrDrwDimValueSubset")
        return new KyrDrwDimValueSubset(KyrBaseUnknown_var(DimensionBuilder::NewDimension().valueEarly.get()), "Main");
    // A path object of the sketcher.
    if (std::string(lateType) == "KyrPathObject") return new KyrPathObject;
    // A 2D draw item of a generated view.
    for (const char* item : {"KyrDrwItemCurve", "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine",
                             "KyrDrwItemPoint", "KyrEarlyGenItem", "KyrEarlyGenPoint", "DrwGenHybridItem"})
        if (std::string(lateType) == item) return new KyrDrawItemStandIn(item);
    // An axis line of a drawing, a bare host feature of its late type.
    if (std::string(lateType) == "DrwAxisLine") return new KyrSpecObject("DrwAxisLine", "AxisLine");
    // The annotations' applicative connector and the plain parameter link of texts, bare host features too.
    for (const char* feature : {"AnnApplicativeConnector", "DrwParmLink"})
        if (std::string(lateType) == feature) return new KyrSpecObject(feature, feature);
    // The library's bag of draw items, of no view.
    if (std::string(lateType) == "KyrDrwBagOfItems") return new KyrDrwBagOfItems(nullptr);
    // The host's associative position and orientation features.
    if (std::string(lateType) == "DrwAssociativePosition")
        return static_cast<KyrIDrwAssociativePosition*>(
            new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone));
    if (std::string(lateType) == "DrwAssociativeOrientation")
        return static_cast<KyrIDrwAssociativeOrientation*>(new KyrDrwAssociativeOrientation(nullptr, 0));
    // The representation of a connection in a view, made only by its constructor.
    if (std::string(lateType) == "KyrAnnGeometryConnectionInView")
        return new KyrAnnGeometryConnectionInView(nullptr, nullptr);
    // The transient representation of a thread, made only by its creation operation (here on no information).
    if (std::string(lateType) == "KyrDftVolatileFeatureDimRep")
        return new KyrDftVolatileFeatureDimRep(KyrIDftGenDimInfo_var(), 0);
    // A 3D annotation or annotation set of the annotation modeler, in a link object of a product ("AnnAssAnnotation"
    // stands for every annotation type).
    if (std::string(lateType).rfind("AnnAss", 0) == 0) {
        const std::string type = std::string(lateType) == "AnnAssAnnotation" ? "AnnAssText" : lateType;
        auto product = KyrPLMStructure::NewReference("RegistrationWalk");
        KyrBaseUnknown_var link;
        KyrIHvzAssemblyManager_var(product.get())->CreateLinkObject(link, 0);
        KyrOsmSUHandler handler(type.c_str(), "", "KyrAnnotationModeler.feat");
        KyrISpecObject_var startup, made;
        handler.RetrieveSU(startup);
        if (KyrIHvzExtend_var extend{link.get()}) extend->InstantiateStartup(startup.get(), made);
        return made ? Hand(made.get()) : nullptr;
    }
    // A product reference of the product structure.
    if (std::string(lateType) == "PCCMemPdmxReference") return Hand(KyrPLMStructure::NewReference("Walk").get());
    // An implementation class registered under its own name.
    if (KyrBaseUnknown* made = KyrDictionary::CreateInstance(lateType)) return made;
    // A legacy element, in the current legacy model (made when there is none).
    for (const char* legacy : {KyrLgcTextType, KyrLgcDimensionType, KyrLgcDimSystemType}) {
        if (std::string(lateType) != legacy) continue;
        KyrvaModel* model =
            KyrvaModel::GetCurrent() ? KyrvaModel::GetCurrent() : KyrvaModel::Create("RegistrationWalk");
        return Hand(model->GetEntity(model->CreateElement(legacy).number)->GetPlug());
    }
    return MakeDraftingObject(lateType);
}

void MeetPrecondition(KyrBaseUnknown* object, const KyrIID& iid) {
    KyrIDrwDimSystemMdl_var system(object);
    if (!system) return;
    if (iid == IID_KyrIDrwChainedDimSystem) system->SetSystemType(1);
    if (iid == IID_KyrIDrwStackedDimSystem) system->SetSystemType(2);
    if (iid == IID_KyrIDrwCumulatedDimSystem) system->SetSystemType(3);
}
}  // namespace RegistrationWalk
