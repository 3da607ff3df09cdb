#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class Arguments;
class Driver;

/// The driver's script language: each command of one line gets an answer of one line of JSON. docs/driver.md lists the
/// commands.
class Protocol {
public:
    explicit Protocol(Driver& driver) : driver(driver) {}

    std::string Answer(std::string_view line);
    bool HasQuit() const { return hasQuit; }

private:
    using Json = nlohmann::ordered_json;

    /// Each returns false for a command that isn't its own.
    bool RunTime(std::string_view command, Arguments& arguments);
    bool RunInput(std::string_view command, Arguments& arguments);
    bool RunQuery(std::string_view command, Arguments& arguments, Json& answer);

    void Key(std::string_view nameAndSeconds);
    Json Objects();
    void AddState(Json& answer);

    Driver& driver;
    bool hasQuit = false;
};
