/*
 * Walks the skin's blend shapes by index and logs their names as one string, with a comma after
 * the last too.
 */
#include "stream/avatar/dev/BlendShapeList.h"

#include "platform/render/Renderer.h"
#include "platform/services/Log.h"

void BlendShapeList::Create() const {
    std::string names;
    for (int index = 0; index < skin->BlendShapeCount(); ++index) names += '"' + skin->BlendShapeName(index) + "\",";
    Log::Debug("{}", names);
}
