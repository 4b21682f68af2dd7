// The host's base of drafting-text extensions: a drafting annotation and feature extension that is a text with
// its content and leaders (KyrDrwRecordText, the component base's KyrDrwRecordLeaders), its 3D leaders, its
// version and its build. What it keeps is the feature's record of the host's annotation behaviour (KyrDrwAnnotationStandIn::Of), shared with
// every other interface of the feature.
#pragma once
#include "KyrDrwAnnotationComponent.h"
#include "KyrIAnnEltWith3DLeader.h"
#include "KyrIBuild.h"
#include "KyrDrwRecordAnnotation.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwUndoRedo.h"

struct KyrDrwAnnotationBehaviour;

class KyrDrwTextAdapter : public KyrDrwAnnotationComponent,
                          public KyrDrwRecordText,
                          public KyrIDrwPrivateText,
                          public KyrIAnnEltWith3DLeader,
                          public KyrIBuild,
                          public KyrIDrwUndoRedo {
    KyrDeclareClass;

public:
    KyrDrwTextAdapter() = default;

    // The text's build: counted on the record, answering the record's build status.
    HRESULT Build() override;
    // The text's data version (the record's); its read status.
    HRESULT GetVersion(int& version);

    // KyrIDrwPrivateText
    HRESULT ApplyScale(const KyrDrwTextProperty& property, const double& scale) override;
    // KyrIAnnEltWith3DLeader: the record's 3D leaders.
    int GetNb3DLeader() override;
    KyrIAnn3DLeader_var Get3DLeader(int i) override;
    // KyrIDrwUndoRedo: nothing to refresh.
    void UndoRedo() override {}

private:
    KyrDrwAnnotationBehaviour& Record();
};
