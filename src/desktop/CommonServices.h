#pragma once

#include <memory>

class Engine;
class Storage;

/// Provides what is the same under the window and under the driver. Each of them adds its own clock, device and the
/// like in its `ProvideServices`.
void ProvideCommonServices(Engine& engine, std::shared_ptr<Storage> storage);
