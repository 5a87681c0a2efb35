/*
 * Checks how the container resolves assemblies, keeps shared products and stops on a key it does
 * not know. Each test builds a fresh container through makeContainer, so no stored product carries
 * over to the next. CounterAssembly offers the same product both shared and new, and
 * RecorderAssembly nests one shared request inside another.
 */
#include <gtest/gtest.h>

#include "Common/DI/Assembly.h"
#include "Common/DI/DependencyContainer.h"

namespace {
struct Counter {
    int value = 0;
};

class CounterAssembly : public Assembly {
public:
    using Assembly::Assembly;
    std::shared_ptr<Counter> buildShared() const {
        return container->shared<Counter>([] { return std::make_shared<Counter>(); });
    }
    std::shared_ptr<Counter> buildNew() const { return std::make_shared<Counter>(); }
};

struct Recorder {
    std::shared_ptr<Counter> counter;
};

// A shared product that resolves another shared product while it is made.
class RecorderAssembly : public Assembly {
public:
    using Assembly::Assembly;
    std::shared_ptr<Recorder> build() const {
        // The inner request for the Counter locks the store again on the same thread, which works
        // only because make runs with that mutex released. Capturing this is enough even for a
        // temporary assembly, since make runs before shared returns.
        return container->shared<Recorder>([this] {
            return std::make_shared<Recorder>(Recorder{container->resolve<CounterAssembly>().buildShared()});
        });
    }
};

// Left out of makeContainer, so resolving it reaches the fatal error.
class UnregisteredAssembly : public Assembly {
public:
    using Assembly::Assembly;
};

std::shared_ptr<DependencyContainer> makeContainer() {
    auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    container->apply<CounterAssembly>();
    // Applying the type again adds no second key, because the factory holds a set.
    container->apply<CounterAssembly>();
    container->apply<RecorderAssembly>();
    return container;
}
}  // namespace

TEST(DependencyContainer, resolvesRegisteredAssembliesWithItselfAsTheirContainer) {
    auto container = makeContainer();
    const auto assembly = container->resolve<CounterAssembly>();
    EXPECT_EQ(assembly.container, container);
}

TEST(DependencyContainer, sharedObjectsAreMadeOnceAndOthersAnewEachTime) {
    auto container = makeContainer();
    EXPECT_EQ(container->resolve<CounterAssembly>().buildShared(), container->resolve<CounterAssembly>().buildShared());
    EXPECT_NE(container->resolve<CounterAssembly>().buildNew(), container->resolve<CounterAssembly>().buildNew());
}

TEST(DependencyContainer, aSharedProductMayResolveAnotherSharedProductWhileItIsMade) {
    auto container = makeContainer();
    const auto recorder = container->resolve<RecorderAssembly>().build();
    EXPECT_EQ(recorder->counter, container->resolve<CounterAssembly>().buildShared());
    EXPECT_EQ(recorder, container->resolve<RecorderAssembly>().build());
}

TEST(DependencyContainerDeathTest, anUnregisteredOrNamedLookupStopsWithTheTypeName) {
    auto container = makeContainer();
    EXPECT_DEATH(container->resolve<UnregisteredAssembly>(),
                 "Assemblay '\\(anonymous namespace\\)::UnregisteredAssembly' has't been registered, use "
                 "'apply\\( _:\\)' method");
    // The name is part of the key: CounterAssembly was applied without one, so the lookup under
    // "named" misses, although the message shows only the type.
    EXPECT_DEATH(container->resolve<CounterAssembly>("named"), "CounterAssembly' has't been registered");
}
