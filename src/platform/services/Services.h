#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// The class's name as the source spells it.
std::string TypeName(const std::type_info& type);

/// Everything that exists once in a run of the game, found by its type: the device interfaces that the host provides,
/// and plain classes, which are made on first use. Nothing of the game lives in a global, so two runs share nothing.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// The services of the run that this thread is working for.
    static Services& Current();
    void MakeCurrent();

    /// Makes `service` the run's T. The host does so before the game starts.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Store(IndexOf<T>(), std::move(service)));
    }

    template <class T>
    T* Find() {
        const std::size_t index = IndexOf<T>();
        return index < byIndex.size() ? static_cast<T*>(byIndex[index]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// Ends the services, the newest first.
    void Clear();

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> service;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NewIndex();
        return index;
    }
    static std::size_t NewIndex();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void* Store(std::size_t index, std::shared_ptr<void> service);

    std::vector<void*> byIndex;
    std::vector<Entry> entries;
};

/// The current run's T.
template <class T>
T& Service() {
    return Services::Current().Get<T>();
}
