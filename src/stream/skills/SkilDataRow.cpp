/*
 * Copies an authored skill so that its animation row, where it has one, is cloned too.
 */
#include "stream/skills/SkilDataRow.h"

#include "platform/services/Log.h"

SkilDataRow SkilDataRow::Clone() const {
    Log::Debug("{}", name);
    SkilDataRow copy = *this;
    if (animData) copy.animData = animData->Clone();
    copy.info.clear();
    return copy;
}
