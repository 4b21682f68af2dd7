// The face a 2D thread stands on, for the thread representation's feature search: a face of the current geometric
// modeler, the boundary access its topology computes (with the features of its part), and the body it lies in.
#pragma once
#include "KyrBody.h"
#include "KyrCell.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrGkxObject.h"
#include "KyrIBRepAccess.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrSpecObject.h"

// A face of the current geometric modeler.
class TestModelerFace : public KyrGkxObject, public KyrCell {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrCell) return static_cast<KyrCell*>(this);
        return KyrGkxObject::QueryOwnInterface(iid);
    }
    int GetDimension() override { return 2; }
};

// The boundary access a face's topology computes, with the features of its part; no selecting feature.
class TestFaceAccess : public KyrSpecObject, public KyrIBRepAccess {
public:
    TestFaceAccess() : KyrSpecObject("BRepAccess", "Access") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIBRepAccess) return static_cast<KyrIBRepAccess*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetSelectingFeature(KyrBaseUnknown_var& feature) override {
        feature = nullptr;
        return E_FAIL;
    }
    HRESULT GetFeatures(KyrListValKyrBaseUnknown_var& list) override {
        for (int i = 1; i <= features.Size(); ++i) list.Append(features[i]);
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var features;
};

// A face whose topology computes its access, linked once made, and the body it lies in.
struct TestThreadFace {
    TestThreadFace() {
        CntrFactTopoSpecZeo::SetLinkable(static_cast<KyrCell*>(face.get()),
                                         static_cast<KyrILinkableObject*>(access.get()));
    }
    KyrBaseUnknown_var Cell() const { return KyrBaseUnknown_var(static_cast<KyrCell*>(face.get())); }
    KyrBaseUnknown_var Body() const { return KyrBaseUnknown_var(static_cast<KyrBody*>(body.get())); }

    KyrSmartPtr<TestModelerFace> face = KyrAdopt(new TestModelerFace);
    KyrSmartPtr<KyrScriptedBody> body = KyrAdopt(new KyrScriptedBody);
    KyrSmartPtr<TestFaceAccess> access = KyrAdopt(new TestFaceAccess);
};
