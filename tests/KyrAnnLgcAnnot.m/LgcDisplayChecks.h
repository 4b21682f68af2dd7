// What the display tests of legacy annotations share: the annotation's deactivation as the drafting model answers
// it, the three ways an annotation has nothing to draw, and a pick decoded with and without a visualisation
// manager.
#pragma once
#include <gtest/gtest.h>

#include "CCPTestDoubles.h"
#include "Kyr2DRep.h"
#include "KyrExtIVisu.h"
#include "KyrGraphicPrimitive.h"
#include "KyrCheckJournal.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIActivateInternal.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcState.h"
#include "KyrSpecKinds.h"
#include "KyrVisManager.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"


namespace lgcdisplay {
inline int& Deactivated() {
    static int deactivated = 0;
    return deactivated;
}
class Activity : public KyrIActivateInternal {
public:
    int IsDeactivated() override { return Deactivated(); }
};

// The annotation's visualisation extension.
inline KyrExtIVisu* VisuOf(KyrISpecObject* feature) {
    KyrI2DGeoVisu_var visu(feature);
    return dynamic_cast<KyrExtIVisu*>(visu.get());
}

// The annotation shows the empty bag: nothing drawn, no session opened, nothing reported.
inline void ExpectEmptyBag(KyrISpecObject* feature, const char* why) {
    SCOPED_TRACE(why);
    KyrLgcState& legacy = KyrLgcState::Get();
    const int opened = legacy.prjOpened;
    const int primitives = KyrGraphicPrimitive::LiveCount();
    KyrExtIVisu* visu = VisuOf(feature);
    ASSERT_NE(nullptr, visu);
    KyrRep* rep = visu->BuildRep();
    ASSERT_NE(nullptr, rep);
    EXPECT_STREQ("Kyr2DBagRep", rep->IsA());
    EXPECT_TRUE(static_cast<Kyr2DBagRep*>(rep)->GetChildren().empty());
    EXPECT_EQ(opened, legacy.prjOpened);
    EXPECT_EQ(primitives, KyrGraphicPrimitive::LiveCount());
    rep->Destroy();
    EXPECT_TRUE(KyrCheckJournal().empty());
}

// No legacy element; then a legacy text linked (by link) but the annotation deactivated; then a legacy element
// that is no text (a dimension element) linked in the text's place.
template <class LinkText>
void ExpectEmptyBagWithNothingToDraw(LgcAnnotationBuilder& annotation, KyrvaModel* model, const char* lateType,
                                     LinkText link) {
    ExpectEmptyBag(annotation.feature, "no legacy element");
    link();
    ccp::Attach<KyrIActivateInternal, Activity>(lateType);
    Deactivated() = 1;
    ExpectEmptyBag(annotation.feature, "deactivated");
    Deactivated() = 0;
    KyrLgcElement& dimension = model->CreateElement(KyrLgcDimensionType);
    KyrISpecAttrKey_var key = LgcAnnotationBuilder::Define(
        annotation.feature, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt()->GetName(), KyrSpecKindLink);
    KyrISpecAttrAccess_var(annotation.feature.get())->SetLink(key, model->GetEntity(dimension.number)->GetPlug());
    ExpectEmptyBag(annotation.feature, "no legacy text");
}

// A pick adds the expected object to the path element, then the manager decodes the rest and its status is the
// answer; without a manager the object is added all the same and the answer is E_FAIL.
inline void ExpectPickDecoded(KyrExtIVisu& visu, KyrBaseUnknown* added, HRESULT managerStatus) {
    KyrPickPath pick;
    KyrVisManager::SetDecodeStatus(managerStatus);
    KyrSmartPtr<KyrPathElement> path = KyrAdopt(new KyrPathElement);
    EXPECT_EQ(managerStatus, visu.DecodeGraphic(pick, *path));
    ASSERT_EQ(1, path->GetSize());
    EXPECT_EQ(added, path->GetElement(1));
    EXPECT_EQ(0, path->GetMode(1));
    ASSERT_EQ(1u, KyrVisManager::Decodes().size());
    EXPECT_EQ(&pick, KyrVisManager::Decodes()[0].path);
    EXPECT_EQ(1, KyrVisManager::Decodes()[0].elementSize);
    KyrVisManager::SetPresent(false);
    EXPECT_EQ(E_FAIL, visu.DecodeGraphic(pick, *path));
    EXPECT_EQ(2, path->GetSize());
    EXPECT_EQ(1u, KyrVisManager::Decodes().size());
}
}  // namespace lgcdisplay
