/*
 * Registers the storage, network and fonts that the hosts share, and reads the player's own
 * settings for them.
 */
#include "desktop/CommonServices.h"

#include "desktop/net/Network.h"
#include "desktop/text/SystemFonts.h"
#include "platform/scene/Engine.h"
#include "platform/services/FolderStorage.h"

HostSettings HostSettings::FromEnvironment() {
    return {FolderStorage::UserFolder(), Network::ConfiguredServerUrl()};
}

void ProvideCommonServices(Engine& engine, const HostSettings& settings) {
    engine.Provide<Storage>(std::make_shared<FolderStorage>(settings.dataFolder));
    Network::Provide(engine, settings);

    // One object serves both types, so users of either share the same fonts.
    const auto fonts = std::make_shared<SystemFonts>();
    engine.Provide<Fonts>(fonts);
    engine.Provide<SystemFonts>(fonts);
}
