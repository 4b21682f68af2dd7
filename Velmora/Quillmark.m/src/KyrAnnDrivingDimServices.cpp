/*
 * Tells whether a dimension can be driving: annotation dimensions answer themselves, others
 * through their driving services; null or no services gives 0.
 */
#include "KyrAnnDrivingDimServices.h"

#include "KyrIAnnDimension.h"
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwDimDimension.h"

int KyrAnnDrivingDimServices::CanDrive(KyrIDrwDimDimension* dimension) {
    if (!dimension) return 0;
    if (KyrIAnnDimension_var(dimension)) return dimension->CanBeDriving() ? 1 : 0;
    KyrIDrivingDimServices_var services(dimension);
    return services ? services->CanDrive() : 0;
}
