/*
 * Hooks a dimension system into the model's event links and decides what its listeners receive.
 * Connecting and disconnecting are traced, then left to the base extension, whose result is
 * returned. A notification reaching the system is passed on as it came, except a model
 * notification, which goes out wrapped in a KyrModifySystemChild built from the system and the
 * original.
 */
#include "KyrDrwDimSysModelEvents.h"

#include <cstdint>

#include "KyrAnnColorStatusChanged.h"
#include "KyrDrwDimSystemTraces.h"
#include "KyrExtensionClass.h"
#include "KyrIAlias.h"
#include "KyrInternalCheck.h"
#include "KyrModelNotification.h"
#include "KyrModifySystemChild.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSysModelEvents");

KyrImplementExtension(KyrDrwDimSysModelEvents, DataExtension, KyrExtIModelEvents, "DrwDimSystem");

namespace {
// The alias an object is shown with, empty without one.
KyrUnicodeString AliasOf(KyrBaseUnknown* object) {
    KyrIAlias_var alias(object);
    return alias ? alias->GetAlias() : KyrUnicodeString();
}

// An address as the traces print it: its low 32 bits.
unsigned int Low32(const void* address) {
    // The mask fits the address to the %x of the formats on 64-bit builds: 0x00007FF612345678
    // prints as 12345678. Two objects whose addresses differ only in the high half print alike.
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(address) & 0xFFFFFFFFu);
}

// The scope ends when this returns, so the base class's connect or disconnect runs outside it. The
// child is printed through its implementation object, not through the interface pointer passed in.
void TraceLink(const char* function, const char* format, KyrBaseUnknown* system, KyrBaseUnknown* child) {
    KyrDibTraAutoInOutAndIndent scope(g_annModelEvents, function);
    if (!g_annModelEvents.IsActive()) return;
    KyrBaseUnknown* childObject = child ? child->GetImpl() : nullptr;
    g_annModelEvents.TraPrint(format, AliasOf(system).ConvertToChar(), Low32(system),
                              AliasOf(childObject).ConvertToChar(), Low32(childObject));
}
}  // namespace

HRESULT KyrDrwDimSysModelEvents::ConnectTo(KyrBaseUnknown* child) {
    TraceLink("KyrDrwDimSysModelEvents::ConnectTo", "connecting name=%s[@=%x] to name=%s[@=%x]\n", GetImpl(), child);
    return KyrExtIModelEvents::ConnectTo(child);
}

HRESULT KyrDrwDimSysModelEvents::DisconnectFrom(KyrBaseUnknown* child) {
    TraceLink("KyrDrwDimSysModelEvents::DeconnectFrom", "deconnecting name=%s[@=%x] from name=%s[@=%x]\n", GetImpl(),
              child);
    return KyrExtIModelEvents::DisconnectFrom(child);
}

void KyrDrwDimSysModelEvents::Receive(KyrNotification* notification, KyrSubscriberData) {
    KyrBaseUnknown* system = GetImpl();
    KyrDibTraAutoInOutAndIndent scope(g_annModelEvents, "KyrDrwDimSysModelEvents::Receive");
    if (g_annModelEvents.IsActive())
        g_annModelEvents.TraPrint("name=%s @=%x\n", AliasOf(system).ConvertToChar(), Low32(system));
    if (!KyrCheckPointer(notification, "")) return;
    if (g_annModelEvents.IsActive())
        g_annModelEvents.TraPrint("%sNotification is a %s\n", scope.Indentation(), notification->ClassName());
    // Tested before KyrModelNotification, so a colour change goes out unwrapped even if it is of
    // both kinds.
    if (notification->IsAKindOf("KyrAnnColorStatusChanged")) {
        Dispatch(notification);
    } else if (notification->IsAKindOf("KyrModelNotification")) {
        KyrModifySystemChild modification(system, notification);
        // On the stack: it lives as long as its dispatch (its first reference is never released).
        Dispatch(&modification);
    } else {
        Dispatch(notification);
    }
}
