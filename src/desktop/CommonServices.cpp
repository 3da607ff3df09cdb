#include "desktop/CommonServices.h"

#include "desktop/Environment.h"
#include "desktop/text/SystemFonts.h"
#include "platform/scene/Engine.h"
#include "platform/services/Storage.h"

void ProvideCommonServices(Engine& engine, std::shared_ptr<Storage> storage) {
    Service<Log>().sink = PrintLogLine;
    engine.Provide<Storage>(std::move(storage));

    const auto fonts = std::make_shared<SystemFonts>();
    engine.Provide<Fonts>(fonts);
    engine.Provide<SystemFonts>(fonts);
}
