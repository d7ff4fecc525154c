#pragma once
// The SDK's enumerations; Vlt names them as its own (Vlt::RuntimeHost, Vlt::ProjectGroup, ...).
// The values are fixed: files and peers carry them as numbers.

#include <boost/describe/enum.hpp>

#include <map>
#include <string>

namespace Veltra {

enum class RuntimeHost { Debugging = 0, Wx = 1, Stark = 2, Kwai = 3, Ios = 4, Ali = 5, Google = 6 };
BOOST_DESCRIBE_ENUM(RuntimeHost, Debugging, Wx, Stark, Kwai, Ios, Ali, Google)

enum class RuntimeOS { Unknown = 0, Android = 1, Ios = 2, Windows = 3, Mac = 4 };
BOOST_DESCRIBE_ENUM(RuntimeOS, Unknown, Android, Ios, Windows, Mac)

enum class RuntimeEnv { Develop = 0, Trial = 1, Release = 2 };
BOOST_DESCRIBE_ENUM(RuntimeEnv, Develop, Trial, Release)

enum class RuntimeNetWorkType {
    Wifi = 0,
    Unknown = 1,
    None = 2,
    Network2G = 3,
    Network3G = 4,
    Network4G = 5,
};
BOOST_DESCRIBE_ENUM(RuntimeNetWorkType, Wifi, Unknown, None, Network2G, Network3G, Network4G)

enum class UserSourceEnum { Unknown = 0, Natural = 1, Advertisement = 2 };
BOOST_DESCRIBE_ENUM(UserSourceEnum, Unknown, Natural, Advertisement)

// The project group picks a game's service hosts. Values 0 to 7 and 9 to 13 are the publishing
// partners of the SDK's maker; Veltra is the maker's own projects.
enum class ProjectGroup {
    Lanting = 0,
    Feiyun = 1,
    Baihe = 2,
    Cuizhu = 3,
    Jinlu = 4,
    Mingyue = 5,
    Qiushui = 6,
    Songfeng = 7,
    Veltra = 8,
    Xiyang = 9,
    Yanbo = 10,
    Zhiyin = 11,
    Tianlan = 12,
    Huaying = 13,
    DevOnly = 14,
    OverSea = 15,
    Unknown = 16,
};
BOOST_DESCRIBE_ENUM(ProjectGroup, Lanting, Feiyun, Baihe, Cuizhu, Jinlu, Mingyue, Qiushui, Songfeng,
                    Veltra, Xiyang, Yanbo, Zhiyin, Tianlan, Huaying, DevOnly, OverSea, Unknown)

inline constexpr int kProjectGroupCount = 17;

// A host table: one row per project group.
using HostTable = std::map<ProjectGroup, std::string>;

// The query of a share that the app was entered from.
using ShareQueryMap = std::map<std::string, std::string>;

}  // namespace Veltra
