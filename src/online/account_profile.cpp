// The social profile of the online managers: the player's name and picture, and the shared link.

#include <fmt/format.h>

#include "core/number_text.h"
#include "engine/engine.h"
#include "online/online_account.h"
#include "platform/http_client.h"

namespace {

// The numbers in the braces pick the arguments by place: 1 is the height and 2 the width. Id 42
// with width 100 and height 50 gives "/42/picture?type=square&height=50&width=100".
constexpr std::string_view kPicturePath = "/{0}/picture?type=square&height={1}&width={2}";

std::string PicturePath(const std::string& id, int width, int height) {
  // fmt::runtime puts the check of the pattern off to run time, so a placeholder without an
  // argument throws there instead of failing the build.
  return fmt::format(fmt::runtime(kPicturePath), id, height, width);
}

}  // namespace

void OnlineAccount::GetFacebookUserName(const std::string& id,
                                        std::function<void(const SocialResult&)> success,
                                        std::function<void(const SocialResult&)> error) {
  // Without a social client neither callback runs, so a caller must not wait for one of them.
  if (!social()) return;
  // The answer comes after this method has returned, so the callbacks are captured as copies;
  // references to the parameters would dangle.
  social()->GraphGet("/" + id, Guarded<const SocialResult&>([=, this](const SocialResult& result) {
                       if (!ValidateResult(result)) {
                         if (error) error(result);
                         return;
                       }
                       // The second manager names the user, under the first one's prefix.
                       if (variant_.namesTheUserInItsLog) {
                         log().Info(fmt::format(
                             "FacebookAndPlayFabManager.GetFacebookUserName => Success! (name: {})",
                             Printable(result.Value("name"))));
                       } else {
                         Log(EngineLog::Level::Information, "GetFacebookUserName => Success!");
                       }
                       if (success) success(result);
                     }));
}

void OnlineAccount::GetFacebookUserPicture(const std::string& id, int width, int height,
                                           PictureCallback successCallback,
                                           std::function<void(const SocialResult&)> errorCallback) {
  if (!social()) return;
  social()->GraphGet(PicturePath(id, width, height),
                     Guarded<const SocialResult&>([=, this](const SocialResult& result) {
                       // An accepted answer that carries no picture counts as an error too, so
                       // successCallback can rely on having one.
                       if (!ValidateResult(result) || !result.picture) {
                         if (errorCallback) errorCallback(result);
                         return;
                       }
                       // The width and height passed on are those asked for, not measured from the
                       // picture.
                       if (successCallback) successCallback({result.picture, width, height});
                       Log(EngineLog::Level::Information, "GetFacebookUserPicture => Success!");
                     }));
}

void OnlineAccount::GetFacebookUserPictureFromUrl(const std::string& id, int width, int height,
                                                  ResultCallback successCallback,
                                                  ResultCallback errorCallback) {
  if (!social()) return;
  // With redirect=false the Graph API answers with a description that holds the picture's address,
  // not with the picture. GetTextureFromGraphResult takes that answer and fetches the picture. The
  // path already has a query, hence the ampersand.
  social()->GraphGet(PicturePath(id, width, height) + "&redirect=false",
                     Guarded<const SocialResult&>([=, this](const SocialResult& result) {
                       if (!ValidateResult(result)) {
                         if (errorCallback) errorCallback(result);
                         return;
                       }
                       if (successCallback) successCallback(result);
                       Log(EngineLog::Level::Information, "GetFacebookUserPictureUrl => Success!");
                     }));
}

// The result and the callback are taken by value because the sequence outlives the call that
// starts it. Once the wait is over, the callback runs whether or not a picture came; without one
// it gets the texture with its default size.
StepSequence OnlineAccount::GetTextureFromGraphResult(SocialResult result,
                                                      PictureCallback textureCallback) {
  // A place in the answer, not a resource.
  const std::string url = result.Value("data/url");
  if (variant_.logsPictureAddress) Log(EngineLog::Level::Information, Printable(url));
  PictureTexture texture;
  // An answer without an address skips the request but still reaches the callback below.
  if (!url.empty()) {
    // The shared pointer lives in the sequence's frame, which keeps the reply alive while the wait
    // below polls it.
    const std::shared_ptr<const HttpReply> reply = platform().http.Get(url);
    co_await Until([&] { return reply->done; });
    // A generated picture is served as its number.
    if (reply->error.empty()) texture.picture = ParseInt(reply->text);
  }
  // Set only for a picture that came, so a size is not claimed for an empty texture.
  if (texture.picture) texture.width = texture.height = PictureTexture::kFetchedSize;
  if (textureCallback) textureCallback(texture);
}

void OnlineAccount::ShareOnFacebook(Callback successCallback, Callback errorCallback) {
  // Here too neither callback runs; the log line is the only sign that nothing was shared.
  if (!IsLoggedOnFacebook || !social()) {
    Log(EngineLog::Level::Information, "ShareOnFacebook => Not logged on Facebook!");
    return;
  }
  social()->ShareLink({contentUrl, contentTitle, contentDescription, pictureUrl},
                      Guarded<const SocialResult&>([=, this](const SocialResult& result) {
                        const bool valid = ValidateResult(result);
                        // Both choices have the same type, so this binds to one of the captured
                        // callbacks without copying it.
                        const Callback& callback = valid ? successCallback : errorCallback;
                        // The callback gets a pointer to the result of this call; one that needs
                        // the result later should copy it.
                        if (callback) callback(&result);
                      }));
}
