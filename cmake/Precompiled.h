// Standard and third-party headers only: this is compiled once for every checkout on the machine.
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#ifdef ZORBEL_PRECOMPILE_TESTS
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
