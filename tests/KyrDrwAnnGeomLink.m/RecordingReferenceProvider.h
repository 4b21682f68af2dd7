// The connection provider of product references ("PCCMemPdmxReference") for the tests of this module: the
// library's is built elsewhere, so a recording one answers in its place for the session (it replaces any other).
// It answers the connection the test gives to creations, and the status the test gives to modifications; every
// call is recorded with the targets of its selections.
#pragma once
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrRegistration.h"

struct ReferenceProviderCall {
    std::string operation;  // "Create", "CreateDimension" or "Modify"
    std::string typeName;
    std::vector<KyrBaseUnknown*> targets;  // the leaf of each selection's target (implementations, not held)
    KyrBaseUnknown* connection = nullptr;  // the connection modified (implementation, not held)
};

struct ReferenceProviderState : KyrSessionState {
    std::vector<ReferenceProviderCall> calls;
    KyrBaseUnknown_var provided;
    HRESULT modifyAnswer = S_OK;
};

inline ReferenceProviderState& ReferenceProvider() {
    return KyrHostSession::State<ReferenceProviderState>();
}

class RecordingReferenceProvider : public KyrIAnnGeometryConnectionProvider {
public:
    static void Attach() {
        KyrDictionary::AttachFake(
            "PCCMemPdmxReference", IID_KyrIAnnGeometryConnectionProvider,
            [] { return static_cast<KyrBaseUnknown*>(new RecordingReferenceProvider); },
            &KyrCastTo<KyrIAnnGeometryConnectionProvider, RecordingReferenceProvider>, true);
    }
    HRESULT CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections, KyrBaseUnknown*,
                             KyrBaseUnknown*, KyrBaseUnknown*, KyrIAnnGeometryConnection_var& connection) override {
        Record("Create", typeName, selections, nullptr);
        connection = KyrIAnnGeometryConnection_var(ReferenceProvider().provided.get());
        return connection ? S_OK : E_FAIL;
    }
    HRESULT CreateDimensionConnection(KyrDrwDimType, const KyrListPtrKyrAnnSelection& selections,
                                      const KyrIDrwConnector_var[3], const KyrAnnDescription&, int& flag,
                                      KyrIAnnGeometryConnection_var& connection) override {
        Record("CreateDimension", "", selections, nullptr);
        connection = KyrIAnnGeometryConnection_var(ReferenceProvider().provided.get());
        flag = connection ? 1 : -1;
        return connection ? S_OK : E_FAIL;
    }
    HRESULT ModifyConnection(const char* typeName, KyrListPtrKyrAnnSelection selections, KyrBaseUnknown*,
                             KyrBaseUnknown*, KyrBaseUnknown*, KyrBaseUnknown* connection) override {
        Record("Modify", typeName, selections, connection);
        return ReferenceProvider().modifyAnswer;
    }

private:
    static void Record(const char* operation, const char* typeName, const KyrListPtrKyrAnnSelection& selections,
                       KyrBaseUnknown* connection) {
        ReferenceProviderCall call;
        call.operation = operation;
        call.typeName = typeName ? typeName : "";
        for (int i = 1; i <= selections.Size(); ++i) {
            PLMIOmbVirtualObjectDescriptor_var target;
            if (selections[i]) selections[i]->GetTarget(target);
            void* leaf = nullptr;
            if (target) target->GetLeafObject(IID_KyrBaseUnknown, &leaf);
            KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
            call.targets.push_back(held ? held->GetImpl() : nullptr);
        }
        call.connection = connection ? connection->GetImpl() : nullptr;
        ReferenceProvider().calls.push_back(call);
    }
};
