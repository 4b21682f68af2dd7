// The identifier of a code extension of the scene graph: the extension's name, the class it extends, the
// protocol it implements and the function that makes one. An identifier registers itself for the process when
// it is made and withdraws when it is destroyed; the last one made for a class and protocol wins.
#pragma once
#include <vector>

class KyrVizBaseCodeExtension;

typedef KyrVizBaseCodeExtension* (*KyrVizCodeExtensionCreator)();

class KyrVizBaseCodeExtensionID {
public:
    KyrVizBaseCodeExtensionID(const char* extensionName, const char* extendedClass, const char* protocol,
                              KyrVizCodeExtensionCreator create);
    ~KyrVizBaseCodeExtensionID();
    KyrVizBaseCodeExtensionID(const KyrVizBaseCodeExtensionID&) = delete;
    KyrVizBaseCodeExtensionID& operator=(const KyrVizBaseCodeExtensionID&) = delete;

    const char* GetExtensionName() const { return _name; }
    const char* GetExtendedClassName() const { return _extended; }
    const char* GetProtocolName() const { return _protocol; }
    // A new extension (null when the creation fails).
    KyrVizBaseCodeExtension* Create() const { return _create ? _create() : nullptr; }

    // The identifier registered for exactly that class under the protocol, null when none.
    static const KyrVizBaseCodeExtensionID* Find(const char* className, const char* protocol);
    // Every identifier registered in the process, in the order they were made.
    static std::vector<const KyrVizBaseCodeExtensionID*> List();

private:
    const char* _name;
    const char* _extended;
    const char* _protocol;
    KyrVizCodeExtensionCreator _create;
};
