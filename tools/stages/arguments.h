// The tool's command line: positional words and "--name value" options, a few of them bare flags.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace stages {

class Arguments {
public:
    // Options named in `flags` take no value; any other option takes the next word. Unknown
    // names are not refused here: each command says which it knows through Unknown().
    Arguments(std::span<const std::string> words, const std::set<std::string>& flags);

    [[nodiscard]] const std::vector<std::string>& Positional() const { return _positional; }
    [[nodiscard]] bool Has(const std::string& name) const { return _options.contains(name); }
    [[nodiscard]] std::optional<std::string> Value(const std::string& name) const;
    // An integer option in [low, high]: none when absent; `error` is set when present but bad.
    [[nodiscard]] std::optional<long long> Integer(const std::string& name, long long low, long long high,
                                                   std::string& error) const;
    // The first option not in `known`, or the parse error; empty when all is well.
    [[nodiscard]] std::string Unknown(const std::set<std::string>& known) const;

private:
    std::vector<std::string> _positional;
    std::map<std::string, std::string> _options;
    std::string _error;
};

} // namespace stages
