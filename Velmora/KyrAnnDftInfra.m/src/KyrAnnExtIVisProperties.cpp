/*
 * Brings the line type and width of older annotation components up to date when one of three
 * property types is requested. The component's version number decides whether this is due, and the
 * new stamp is written after both properties.
 */
#include "KyrAnnExtIVisProperties.h"

#include "KyrExtensionClass.h"
#include "KyrDrwAnnComponentServices.h"

KyrImplementExtension(KyrAnnExtIVisProperties, DataExtension, KyrDrwIVisPropertiesAdapter, "DrwSimpleText", "DrwGDT",
                      "DrwTextBroken");

void KyrAnnExtIVisProperties::UpgradeLineTypeAndWidth(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a,
                                                      unsigned int b, int c) {
    // Other property types leave before the component is even looked up.
    if (type != 3 && type != 4 && type != 12) return;
    KyrIDrwAnnotationComponent_var component(GetImpl());
    if (!component) return;
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(component, version);
    // The version starts at 0, so a component whose number is not filled in counts as old. After
    // an upgrade the stamp is 51304, which is not below 51300, and the method returns here.
    if (version >= 51300) return;
    KyrVisPropertiesPrivateValues upgraded(values);
    upgraded.SetLineType(1, 0);
    upgraded.SetWidth(1, 0);
    // Whichever of the three types was asked for, both properties are written, because the single
    // stamp covers them together. The qualified call goes straight to the base class and bypasses
    // any override.
    KyrExtIVisProperties::SetPropertiesAtt(upgraded, 3, a, b, c);
    KyrExtIVisProperties::SetPropertiesAtt(upgraded, 4, a, b, c);
    // Upgraded once: the stamp stops the next request here.
    KyrDrwAnnComponentServices::SetVersionNumber(component, 51304);
}
