// Commands for the local social network: answering its sheet of a login or a post, making it fail, stall or go offline,
// and listing what it holds.
#include "driver/Driver.h"
#include "platform/services/SocialLogin.h"

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

// Sends `name` to the open sheet, where null stands for a cancel. `post` is the kind of sheet the
// command expects: true for a post, false for a login, null when either will do. With no sheet
// open, or one of the wrong kind, the command fails before anything is answered.
void Answer(const std::optional<std::string>& name, std::optional<bool> post = std::nullopt) {
    const auto sheet = SocialLogin::Get().OpenSheet();
    if (!sheet)
        throw CommandFailed("the social network's sheet is not open");
    // A sheet with an empty post text is a login. So `social post` on a login sheet compares true
    // with false and fails with "the sheet asks for a login".
    if (post && *post != !sheet->post.empty())
        throw CommandFailed(*post ? "the sheet asks for a login" : "the sheet asks to post");
    SocialLogin::Get().AnswerSheet(name);
}

void List() {
    const SocialLogin& social = SocialLogin::Get();
    if (const auto sheet = social.OpenSheet(); sheet && !sheet->post.empty())
        fmt::print("social: the sheet asks to post \"{}\"\n", sheet->post);
    else if (sheet)
        fmt::print("social: the login sheet asks for {} permissions\n", sheet->permissions.size());
    if (const auto token = social.CurrentAccessToken())
        fmt::print("social: logged in as {} with {} permissions\n", token->userId, token->permissions.size());
    else
        fmt::print("social: nobody is logged in\n");
    for (const SocialLogin::Sent& sent : social.SentItems())
        fmt::print("social: sent {} {} to {} people: \"{}\"\n", sent.kind, sent.id, sent.to.size(), sent.text);
    fmt::print("social: {} app starts reported\n", social.Activations());
}

// words[0] is there because SOCIAL demands at least one argument, and its limit of two leaves at
// most one in `rest`. `fail` and `stall` set the same condition, so the later one replaces the
// earlier, and `off` on either brings back Working. `offline` is set apart from them.
void Social(Driver&, Arguments words) {
    const std::string& action = words[0].text;
    const Arguments rest = words.subspan(1);
    if (action == "login" && rest.size() == 1)
        Answer(rest[0].text, false);
    else if (action == "post" && rest.empty())
        Answer("post", true);
    else if (action == "cancel" && rest.empty())
        Answer(std::nullopt);
    else if (action == "fail" && rest.size() == 1)
        SocialLogin::Get().SetCondition(rest[0].AsSwitch() ? ServiceCondition::Failing : ServiceCondition::Working);
    else if (action == "stall" && rest.size() == 1)
        SocialLogin::Get().SetCondition(rest[0].AsSwitch() ? ServiceCondition::Stalled : ServiceCondition::Working);
    else if (action == "offline" && rest.size() == 1)
        SocialLogin::Get().SetOffline(rest[0].AsSwitch());
    else if (action == "list" && rest.empty())
        List();
    else
        throw CommandFailed("expected login NAME, post, cancel, fail on|off, stall on|off, offline on|off or list");
}

// The sheet's answers come on the next frame, as a real network's would.
const Command SOCIAL("social login NAME|post|cancel|fail on|off|stall on|off|offline on|off|list", 1, 2, Social);

} // namespace
} // namespace zorbel::driver
