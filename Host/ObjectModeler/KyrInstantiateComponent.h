// Creation of a host component by its class name, answered as an interface. The stand-in knows the class
// "PLMContextualLinkServices" and "PLMOmbVirtualObjectDescriptorFactory"; a test may give a class name another factory, or none, for the session.
#pragma once
#include <functional>

#include "KyrBaseUnknown.h"

// The new component of that class as the interface, with the caller's reference: S_OK; E_FAIL with null when no
// factory makes the class or the component does not answer the interface.
HRESULT KyrInstantiateComponent(const char* className, const KyrIID& iid, void** component);

// The factory the class name makes its components with, for the session (an empty one: it cannot be made).
void KyrSetComponentFactory(const char* className, std::function<KyrBaseUnknown*()> factory);
