#pragma once

#include "foundation/time/DateTimeManager.h"
#include "platform/services/Record.h"

/// Keeps any record in the preferences, under the name of its type. The save tree never passes through it.
class SaveDataManager : public Component {
public:
    bool isDebug = true;
    bool isEncrypt = true;

    /// False when the preferences couldn't be written.
    template <class T>
    bool Save(const T& record) const {
        return SaveText(GetSaveKey<T>(), ToJson(record));
    }
    /// A new record when none is stored. Throws `RecordError` for a stored text that isn't such a record.
    template <class T>
    T Load() const {
        const std::string json = LoadText(GetSaveKey<T>());
        return json.empty() ? T{} : FromJson<T>(json);
    }
    template <class T>
    void Delete() const {
        DeleteText(GetSaveKey<T>());
    }
    void DeleteALL() const;

    template <class T>
    std::string GetSaveKey() const {
        std::string key = TypeName(typeid(T));
        if (isDebug) DebugLog("GetSaveKey:" + key);
        return key;
    }
    static void DebugLog(const std::string& text) { Log::Debug("{}", text); }
    static std::string TimeToBinary(DateTime time) { return DateTimeManager::DateTimeConvertText(time); }
    static DateTime BinaryToTime(const TimeText& text) { return DateTimeManager::TextConvertDateTimeTime(text); }

private:
    bool SaveText(std::string key, const std::string& json) const;
    std::string LoadText(const std::string& key) const;
    static void DeleteText(const std::string& key);
};
