#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace tindral {

/// A texture that the mipmap worker is making, with its smaller copies, from a picture.
class MipmappedUpload;

/// Pictures drawn smaller than their own size want their smaller copies (mipmaps). Under a software OpenGL driver Qt
/// has them made on the main thread, and the driver compiles code for that anew in every process and for every kind of
/// texture size: some 40 ms of the main thread for each of the three kinds that the start shows. This worker makes such
/// textures, the same way and with the same driver, on a thread of its own, in an OpenGL context that shares Qt's
/// (`Qt::AA_ShareOpenGLContexts`). Started on the main thread once the application exists, if Qt Quick draws with
/// OpenGL; otherwise nothing uses it.
void startMipmapWorker();

/// Stops the worker, on the main thread, before the application goes.
void stopMipmapWorker();

/// Whether the worker runs: only then do `uploadWithMipmaps` and `mipmappedTexture` make anything.
bool mipmapWorkerRuns();

/// Whether the worker takes this picture: premultiplied RGBA, as Qt uploads it.
bool mipmapWorkerTakes(const QImage& image);

/// Starts making a texture with mipmaps from `image`, from any thread; nullptr if the worker does not run.
std::shared_ptr<MipmappedUpload> uploadWithMipmaps(QImage image);

/// Deletes the texture of an `upload` that no texture took, once it is made.
void dropUpload(std::shared_ptr<MipmappedUpload> upload);

/// The finished texture of `upload` for `window`, waiting for it if it is not done; nullptr if it could not be made.
/// Called on the main thread; the texture's OpenGL object goes when the returned texture does.
QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window);

} // namespace tindral
