#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/time/Scheduler.hpp"

namespace brondel {

/// Timers or tweens under names, so that whoever started one need not keep its handle.
///
/// A name stays registered after its task has finished, until it is cancelled. An unknown name, the empty one
/// included, is ignored; only the forms without an argument act on everything.
class NamedTasks : protected Member {
public:
    using Member::Member;

    void init() { cancel(); }
    void destroy() { cancel(); }

    /// Null for a name that is not registered, which makes it a busy test. The entry is empty once it has finished.
    const Owned<platform::Task>* get(std::string_view id) const { return lookUp(_tasks, id); }
    int count() const { return static_cast<int>(_tasks.size()); }

    void cancel(std::string_view id);
    void pause(std::string_view id);
    void resume(std::string_view id);
    void cancel() { _tasks.clear(); }
    void pause();
    void resume();

protected:
    /// Registers the task under the name, or under a fresh one with the prefix, which is returned.
    std::string keep(platform::Task& task, std::string_view id, std::string_view prefix);

    Named<Owned<platform::Task>> _tasks;
};

} // namespace brondel
