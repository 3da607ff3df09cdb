/*
 * Finds services through `byIndex`, a table of bare pointers, while `entries` owns them in the
 * order they were stored. Type indices are shared by the whole process, but the current `Services`
 * is set for each thread.
 */
#include "platform/services/Services.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {

thread_local Services* current = nullptr;

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

Services::~Services() {
    // Runs while `current` is still set, so a service's destructor can still reach the others.
    Clear();
    if (current == this) current = nullptr;
}

Services& Services::Current() {
    if (!current) throw std::logic_error("no engine is running on this thread");
    return *current;
}

void Services::MakeCurrent() {
    current = this;
}

void Services::Clear() {
    while (!entries.empty()) {
        const Entry last = std::move(entries.back());
        entries.pop_back();
        byIndex[last.index] = nullptr;
    }
}

std::size_t Services::NewIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the host provides no " + TypeName(type));
}

void* Services::Store(std::size_t index, std::shared_ptr<void> service) {
    if (byIndex.size() <= index) byIndex.resize(index + 1);
    // Storing a type again redirects look-ups, but the earlier service stays alive in `entries`
    // until `Clear`.
    byIndex[index] = service.get();
    entries.push_back({index, std::move(service)});
    return byIndex[index];
}
