// The subscriber of a dimension early object ("KyrDrwDimensionEarly"): it follows the model events of the
// dimension's constraint, of the references the constraint rests on and of a partial dimension's limiting points
// (or, for a generated dimension, its generating geometry as an external input of the feature), and updates,
// rebuilds, re-lays out or marks impossible to update the dimension when they are modified or deleted.
#pragma once
#include "KyrEventSubscriber.h"
#include "KyrIDrwSubscriber.h"
#include "KyrSmartPtr.h"

class KyrIAnnGeometryConnection;
class KyrIAnnDimConstraintGeomHandler;
class KyrIDrwDimDimension;
class KyrIDrwDimDimensionMdl;
class KyrISpecObject;

class KyrEDrwDimensionEarlySubscriber : public KyrIDrwSubscriber, public KyrEventSubscriber {
    KyrDeclareClass;

public:
    KyrEDrwDimensionEarlySubscriber() = default;
    ~KyrEDrwDimensionEarlySubscriber() override;

    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override;
    void OnNotification(const char* event, void* source, KyrNotification* notification, void* data,
                        int callback) override;

    // Leaving state 0 for state 1 ends the subscriptions and the deferred update.
    HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) override;

private:
    // 1 when the connection's first three geometries (kept as references 1 to 3) or the kept limiting points
    // need watching; else 0.
    int ComputeReferences(KyrIAnnGeometryConnection* connection);
    // Registers OnNotification on the dispatcher of the element's model events; 0 when it publishes none.
    KyrCallback WatchModelEvents(KyrBaseUnknown* element);
    // Removes the callback from the dispatcher of the element's model events; false when it publishes none.
    bool StopWatchingModelEvents(KyrBaseUnknown* element, KyrCallback callback);
    void SubscribeGeneratingGeometry(KyrISpecObject* feature);
    void SubscribeLimitingPoints(KyrBaseUnknown* feature);
    // The object a generated dimension is watched through: the generating geometry of its "GenDimInfo", or the
    // first object of "GenDimDescribedObject" without that attribute.
    KyrBaseUnknown_var GeneratingObject(KyrISpecObject* feature);

    void OnModification(KyrNotification* notification, KyrISpecObject* feature, KyrIDrwDimDimension* dimension,
                        KyrIDrwDimDimensionMdl* model, KyrIAnnDimConstraintGeomHandler* handler,
                        KyrIAnnGeometryConnection* connection);
    void OnDeletion(KyrCallback callback, KyrISpecObject* feature, KyrIDrwDimDimension* dimension,
                    KyrIDrwDimDimensionMdl* model, KyrIAnnDimConstraintGeomHandler* handler);
    void HandleDeletion(KyrCallback callback, KyrISpecObject* feature, KyrIDrwDimDimensionMdl* model);
    void RebuildSystem(KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionMdl* model);

    void RegisterDeferredUpdate();
    void RunDeferredUpdate(void* data);
    bool IsOwnCallback(KyrCallback callback) const;

    int _externalInput = 0;
    KyrCallback _constraintModelCallback = 0;
    KyrCallback _referenceCallbacks[3] = {0, 0, 0};
    KyrCallback _limitingPointCallbacks[2] = {0, 0};
    KyrCallback _constraintFeatureCallback = 0;
    KyrBaseUnknown_var _references[3];
    KyrBaseUnknown_var _limitingPoints[2];
    KyrBaseUnknown_var _constraint;
    unsigned char _updatePending = 0;
};
