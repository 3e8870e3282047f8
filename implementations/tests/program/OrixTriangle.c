/* A red triangle on blue through nothing but the Orix C interface: the loader finds the driver,
 * GLSL becomes SPIR-V through the platform's offline compiler, and one render pass draws.
 *
 *   OrixTriangle offscreen              draws into a 64 x 64 texture and checks every pixel read back
 *   OrixTriangle window <screenshot>    draws into a swap chain of three buffers on an X window,
 *                                       checks the buffer index cycle and the window's pixels, writes
 *                                       them as a PPM file, resizes the window and goes on presenting
 *                                       through a new chain made with the old one (twice: with the
 *                                       window named again, then without)
 *   OrixTriangle frames <count>         draws that many offscreen frames and prints frames per second
 *
 * Exit code 0 when every check holds, 1 with a message on standard error otherwise, 77 (skipped)
 * for a window without an X display.
 */
#include "orix/orix.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* The condition is evaluated exactly once in every build, unlike assert, which NDEBUG removes, so
   calls with effects can stand inside it. A failure exits at once without releasing anything. The
   do/while form makes the macro a single statement, so it can follow an if or a for without
   braces. */
#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            exit(1);                                                                \
        }                                                                           \
    } while (0)

/* Positions are passed on in clip space, with no matrix. The push constant block is one vec4,
   which has to agree with the four constants added to the signature and with the 16 bytes
   drawFrame pushes. */
static const char* const vertexSource = "#version 450\n"
                                        "layout(location = 0) in vec2 position;\n"
                                        "layout(push_constant) uniform Placement { vec4 offset; };\n"
                                        "void main() { gl_Position = vec4(position + offset.xy, 0.0, 1.0); }\n";

/* The colour comes from set 0, binding 0, which createScene fills through scene->material. */
static const char* const fragmentSource = "#version 450\n"
                                          "layout(set = 0, binding = 0) uniform Material { vec4 color; };\n"
                                          "layout(location = 0) out vec4 fragmentColor;\n"
                                          "void main() { fragmentColor = color; }\n";

enum { skipped = 77 };

/* Set once by main before a mode runs and used by the functions below without being passed along;
   main releases the queue and the device after the mode returns. */
static orix_platform platform;
static orix_device device;
static orix_command_queue queue;

/* The scene: everything one draw needs, for a given colour format. */
typedef struct Scene {
    orix_shader_signature signature;
    /* Ties colorBuffer to the signature's uniform slot. */
    orix_shader_resource_binding material;
    orix_buffer colorBuffer;
    orix_buffer vertexBuffer;
    orix_vertex_layout layout;
    orix_vertex_binding vertices;
    orix_pipeline_state pipeline;
    orix_renderpass pass;
    orix_command_allocator allocator;
    /* Closed whenever drawFrame is not recording: createScene closes it after creation, and each
       frame closes it before submitting. */
    orix_command_list list;
} Scene;

/* Takes GLSL through the offline compiler to SPIR-V and hands the binary to a new shader object.
   The caller owns the returned shader. A compile error ends the program through CHECK, so the
   result is never null. */
static orix_shader compileShader(orix_shader_type type, const char* source)
{
    orix_offline_shader_compiler compiler = orixCreateOfflineShaderCompiler(platform);
    CHECK(compiler != NULL);
    /* A length of -1 stands for a string that ends in a zero byte. */
    CHECK(orixSetOfflineShaderCompilerSource(compiler, ORIX_SHADER_LANGUAGE_GLSL_VULKAN, type, source, -1) == ORIX_OK);
    CHECK(orixCompileOfflineShader(compiler, ORIX_SHADER_LANGUAGE_SPIRV, NULL) == ORIX_OK);
    uint32_t length = orixGetOfflineShaderCompilationResultLength(compiler);
    char* words = malloc(length);
    CHECK(words != NULL);
    CHECK(orixGetOfflineShaderCompilationResult(compiler, length, words) == ORIX_OK);
    orix_shader shader = orixCreateShader(device, type);
    CHECK(shader != NULL);
    /* SPIR-V is binary and may contain zero bytes, so the length is given explicitly here. */
    CHECK(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV, words, (int32_t)length) == ORIX_OK);
    free(words);
    orixReleaseOfflineShaderCompiler(compiler);
    return shader;
}

/* Builds in order of dependence: the signature first, since the material and the pipeline refer to
   it, then the buffers and the vertex layout, then the pipeline, the render pass and the command
   list. The format goes into both the pipeline and the pass and must also be that of every
   framebuffer drawn into. */
static void createScene(Scene* scene, orix_texture_format format)
{
    orix_shader_signature_builder signatureBuilder = orixCreateShaderSignatureBuilder(device);
    CHECK(orixBeginShaderSignatureBindingBank(signatureBuilder, 1) == ORIX_OK);
    CHECK(orixAddShaderSignatureBindingBankElement(signatureBuilder, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1) ==
          ORIX_OK);
    /* One constant per float of the shader's vec4 offset. */
    for (int i = 0; i < 4; ++i)
        CHECK(orixAddShaderSignatureBindingConstant(signatureBuilder) == ORIX_OK);
    scene->signature = orixBuildShaderSignature(signatureBuilder);
    CHECK(scene->signature != NULL);
    orixReleaseShaderSignatureBuilder(signatureBuilder);

    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    /* 16 bytes hold the four floats of one vec4. The contents are given at creation and nothing
       writes to the buffer later. */
    const orix_buffer_description colorDescription = {
        16, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 0, 0};
    scene->colorBuffer = orixCreateBuffer(device, &colorDescription, red);
    CHECK(scene->colorBuffer != NULL);
    scene->material = orixCreateShaderResourceBinding(scene->signature, 0);
    CHECK(scene->material != NULL);
    CHECK(orixBindUniformBuffer(scene->material, 0, scene->colorBuffer) == ORIX_OK);

    /* Clip space has y up. On a 64-pixel target x = -0.5 lands at (-0.5 + 1) / 2 * 64 = 16 and y =
       -0.5 at (1 + 0.5) / 2 * 64 = 48; pictureIsRight and everyPixelIsRight rely on these corners. */
    const float positions[6] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    const orix_buffer_description vertexDescription = {sizeof positions, ORIX_HEAP_TYPE_DEVICE_LOCAL,
        ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0, 8};
    scene->vertexBuffer = orixCreateBuffer(device, &vertexDescription, positions);
    CHECK(scene->vertexBuffer != NULL);
    scene->layout = orixCreateVertexLayout(device);
    /* Two floats per vertex, in agreement with the R32G32 attribute and the 8 in the buffer
       description. */
    const uint32_t stride = 8;
    const orix_vertex_attrib_description position = {0, 0, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 0, 0};
    CHECK(orixAddVertexAttributeBindings(scene->layout, 1, &stride, 1, &position) == ORIX_OK);
    scene->vertices = orixCreateVertexBinding(device, scene->layout);
    CHECK(orixBindVertexBuffers(scene->vertices, 1, &scene->vertexBuffer) == ORIX_OK);

    orix_shader vertexShader = compileShader(ORIX_SHADER_TYPE_VERTEX, vertexSource);
    orix_shader fragmentShader = compileShader(ORIX_SHADER_TYPE_FRAGMENT, fragmentSource);
    orix_pipeline_builder pipelineBuilder = orixCreatePipelineBuilder(device);
    CHECK(orixSetPipelineShaderSignature(pipelineBuilder, scene->signature) == ORIX_OK);
    CHECK(orixAttachShader(pipelineBuilder, vertexShader) == ORIX_OK);
    CHECK(orixAttachShader(pipelineBuilder, fragmentShader) == ORIX_OK);
    CHECK(orixSetVertexLayout(pipelineBuilder, scene->layout) == ORIX_OK);
    CHECK(orixSetPrimitiveType(pipelineBuilder, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES) == ORIX_OK);
    CHECK(orixSetRenderTargetFormat(pipelineBuilder, 0, format) == ORIX_OK);
    /* An unknown format means no depth buffer, matching the null depth attachment of the pass and
       of the offscreen framebuffer. */
    CHECK(orixSetDepthStencilFormat(pipelineBuilder, ORIX_TEXTURE_FORMAT_UNKNOWN) == ORIX_OK);
    scene->pipeline = orixBuildPipelineState(pipelineBuilder);
    CHECK(scene->pipeline != NULL);
    /* Built pipelines keep what they need: the builder and the shaders may go. */
    orixReleasePipelineBuilder(pipelineBuilder);
    orixReleaseShader(vertexShader);
    orixReleaseShader(fragmentShader);

    /* The last four numbers are the clear colour, opaque blue. No draw paints the background, so
       this value is the blue the pixel checks expect. */
    const orix_renderpass_color_attachment_description target = {format, 1, 0, 1, 0, {0.0f, 0.0f, 1.0f, 1.0f}};
    const orix_renderpass_description passDescription = {1, 0, &target, NULL};
    scene->pass = orixCreateRenderPass(device, &passDescription);
    CHECK(scene->pass != NULL);
    scene->allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    scene->list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, scene->allocator, NULL);
    CHECK(scene->list != NULL);
    /* The list is created open for recording. Closing it here gives the first drawFrame the same
       starting point as every later one: a closed list, ready to be reset. */
    CHECK(orixCloseCommandList(scene->list) == ORIX_OK);
}

/* Releases in exactly the reverse order of creation, so users go before what they use. The GPU
   must be done with the scene; drawFrame ensures this by waiting at the end of each frame. */
static void destroyScene(Scene* scene)
{
    orixReleaseCommandList(scene->list);
    orixReleaseCommandAllocator(scene->allocator);
    orixReleaseRenderPass(scene->pass);
    orixReleasePipelineState(scene->pipeline);
    orixReleaseVertexBinding(scene->vertices);
    orixReleaseVertexLayout(scene->layout);
    orixReleaseBuffer(scene->vertexBuffer);
    orixReleaseShaderResourceBinding(scene->material);
    orixReleaseBuffer(scene->colorBuffer);
    orixReleaseShaderSignature(scene->signature);
}

/* Records, submits and waits for one frame into the framebuffer. */
static void drawFrame(Scene* scene, orix_framebuffer framebuffer, uint32_t width, uint32_t height)
{
    /* Zero keeps the triangle where the pixel checks look for it. */
    const float offset[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    /* An allocator may be reset only once the GPU has finished the commands recorded from it. The
       wait at the end of the previous frame guarantees that, which is why a single allocator is
       enough. */
    CHECK(orixResetCommandAllocator(scene->allocator) == ORIX_OK);
    CHECK(orixResetCommandList(scene->list, scene->allocator, NULL) == ORIX_OK);
    /* Starting the pass clears the framebuffer to blue, so nothing from an earlier frame remains. */
    CHECK(orixBeginRenderPass(scene->list, scene->pass, framebuffer, 0) == ORIX_OK);
    CHECK(orixSetViewport(scene->list, 0, 0, (int32_t)width, (int32_t)height) == ORIX_OK);
    CHECK(orixSetScissor(scene->list, 0, 0, (int32_t)width, (int32_t)height) == ORIX_OK);
    /* Set ahead of the material and the push constants, because both are laid out by this
       signature. */
    CHECK(orixSetShaderSignature(scene->list, scene->signature) == ORIX_OK);
    CHECK(orixUsePipelineState(scene->list, scene->pipeline) == ORIX_OK);
    CHECK(orixUseShaderResources(scene->list, scene->material) == ORIX_OK);
    CHECK(orixUseVertexBinding(scene->list, scene->vertices) == ORIX_OK);
    CHECK(orixPushConstants(scene->list, 0, sizeof offset, offset) == ORIX_OK);
    /* Three vertices, one instance, without an index buffer. */
    CHECK(orixDrawArrays(scene->list, 3, 1, 0, 0) == ORIX_OK);
    CHECK(orixEndRenderPass(scene->list) == ORIX_OK);
    CHECK(orixCloseCommandList(scene->list) == ORIX_OK);
    CHECK(orixAddCommandList(queue, scene->list) == ORIX_OK);
    /* Blocks until the GPU is idle. Callers may therefore read the target, present it or release
       it straight away, and the frames mode measures full round trips instead of overlapping
       frames. */
    CHECK(orixFinishQueueExecution(queue) == ORIX_OK);
}

/* Inside the triangle red, outside it blue; pixel(x, y) gives red, green, blue of a pixel. */
typedef void (*PixelReader)(void* source, int x, int y, int rgb[3]);

/* Returns at the first wrong point, with a message only if report is set, so a caller that retries
   can stay quiet. Colours must match exactly: full red and full blue survive an 8-bit UNORM format
   without rounding, so no tolerance is needed. */
static int pictureIsRight(PixelReader pixel, void* source, int width, int height, int report)
{
    /* Points as fractions of the extent: the centre, near the apex (up is up), both feet, and
       the four corners. */
    const float inside[][2] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
    /* The apex lies at 0.25 of the height, so the fifth point at 0.15 is background just above it.
       An upside-down picture fails at the feet: at height 0.7 it would be only a narrow tip around
       the middle. */
    const float outside[][2] = {{0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}, {0.5f, 0.15f}};
    int rgb[3];
    for (size_t i = 0; i < sizeof inside / sizeof inside[0]; ++i) {
        /* The cast rounds down, so 0.3 of 64 is 19.2 and reads pixel 19; fractions below 1 stay
           inside the picture. */
        pixel(source, (int)(inside[i][0] * width), (int)(inside[i][1] * height), rgb);
        if (rgb[0] != 255 || rgb[1] != 0 || rgb[2] != 0) {
            if (report)
                fprintf(stderr, "pixel %d of the triangle is %d %d %d, not red\n", (int)i, rgb[0], rgb[1], rgb[2]);
            return 0;
        }
    }
    for (size_t i = 0; i < sizeof outside / sizeof outside[0]; ++i) {
        pixel(source, (int)(outside[i][0] * width), (int)(outside[i][1] * height), rgb);
        if (rgb[0] != 0 || rgb[1] != 0 || rgb[2] != 255) {
            if (report)
                fprintf(stderr, "background pixel %d is %d %d %d, not blue\n", (int)i, rgb[0], rgb[1], rgb[2]);
            return 0;
        }
    }
    return 1;
}

/* Borrows the bytes and does not free them; pitch is the distance between rows in bytes, not
   pixels. */
typedef struct Pixels {
    const uint8_t* bytes;
    int pitch;
} Pixels;

static void texturePixel(void* source, int x, int y, int rgb[3])
{
    const Pixels* pixels = source;
    /* R8G8B8A8 stores red in the first byte, so the bytes are read in order whatever the machine's
       byte order. */
    const uint8_t* texel = pixels->bytes + y * pixels->pitch + x * 4;
    rgb[0] = texel[0];
    rgb[1] = texel[1];
    rgb[2] = texel[2];
}

/* Every pixel of the offscreen picture: red where its centre lies inside the triangle, blue
   elsewhere. The triangle's corners are (16, 48), (48, 48) and (32, 16) of a 64 x 64 target (y
   down), so no pixel centre lies on an edge and no fill rule decides. */
static int everyPixelIsRight(Pixels* pixels, int size)
{
    const double corners[3][2] = {{0.25 * size, 0.75 * size}, {0.75 * size, 0.75 * size}, {0.5 * size, 0.25 * size}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int negative = 0;
            for (int i = 0; i < 3; ++i) {
                const double* a = corners[i];
                const double* b = corners[(i + 1) % 3];
                /* The sign tells on which side of the line from a to b the pixel's centre lies.
                   For pixel (32, 32) of 64 the three values are -496, -248 and -280, all negative,
                   hence inside. The 0.5 moves from the pixel's corner to its centre. */
                const double edge = (b[0] - a[0]) * (y + 0.5 - a[1]) - (b[1] - a[1]) * (x + 0.5 - a[0]);
                negative += edge < 0;
            }
            /* The same side of all three edges means inside. Accepting 0 as well as 3 makes the
               test independent of the order in which the corners are listed. */
            const int inside = negative == 3 || negative == 0;
            int rgb[3];
            texturePixel(pixels, x, y, rgb);
            if (rgb[0] != (inside ? 255 : 0) || rgb[1] != 0 || rgb[2] != (inside ? 0 : 255)) {
                fprintf(stderr, "pixel (%d, %d) is %d %d %d, not %s\n", x, y, rgb[0], rgb[1], rgb[2],
                    inside ? "red" : "blue");
                return 0;
            }
        }
    return 1;
}

/* The monotonic clock is not moved by changes to the system time, so the difference of two
   readings is a true duration. */
static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

/* Serves both the single checked frame and the timed run. The pixels are checked after the last
   frame in both, so a speed is printed for a run that must also have drawn correctly to exit with
   0. */
static int runOffscreen(int frames)
{
    enum { size = 64, pitch = size * 4 };
    Scene scene;
    createScene(&scene, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM);
    /* The copy source usage is there for the readback after the loop; a colour attachment alone
       could not be read. */
    const orix_texture_description targetDescription = {ORIX_TEXTURE_TYPE_2D, size, size, 1, 1, 1, 0,
        ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT | ORIX_TEXTURE_USAGE_COPY_SOURCE,
        ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT, ORIX_HEAP_TYPE_DEVICE_LOCAL, 1, 0};
    orix_texture target = orixCreateTexture(device, &targetDescription);
    CHECK(target != NULL);
    /* Returns a reference that is released separately from the texture. */
    orix_texture_view view = orixGetOrCreateFullTextureView(target);
    orix_framebuffer framebuffer = orixCreateFrameBuffer(device, size, size, 1, &view, NULL);
    CHECK(framebuffer != NULL);

    const double start = seconds();
    /* Every frame goes into the same target, so what is read back is the picture of the last one. */
    for (int frame = 0; frame < frames; ++frame)
        drawFrame(&scene, framebuffer, size, size);
    const double elapsed = seconds() - start;
    if (frames > 1)
        printf("%d frames in %.3f s: %.1f frames per second\n", frames, elapsed, frames / elapsed);

    /* 64 * 256 = 16384 bytes, static and so kept off the stack. */
    static uint8_t bytes[size * pitch];
    CHECK(orixReadTextureData(target, 0, 0, pitch, pitch * size, bytes) == ORIX_OK);
    Pixels pixels = {bytes, pitch};
    /* The few sample points come first because they name the part of the picture that is wrong;
       the full check then covers the edges between them. */
    CHECK(pictureIsRight(texturePixel, &pixels, size, size, 1));
    CHECK(everyPixelIsRight(&pixels, size));

    orixReleaseFramebuffer(framebuffer);
    orixReleaseTextureView(view);
    orixReleaseTexture(target);
    destroyScene(&scene);
    return 0;
}

/* The shifts fit a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: a value
   of 0xFF0000 gives 255, 0, 0. */
static void windowPixel(void* source, int x, int y, int rgb[3])
{
    XImage* image = source;
    const unsigned long value = XGetPixel(image, x, y);
    rgb[0] = (int)((value & image->red_mask) >> 16);
    rgb[1] = (int)((value & image->green_mask) >> 8);
    rgb[2] = (int)(value & image->blue_mask);
}

static void writeScreenshot(const char* path, XImage* image)
{
    FILE* file = fopen(path, "wb");
    CHECK(file != NULL);
    /* Binary PPM: a text header with the size and the highest value, then three bytes per pixel,
       rows from the top, without padding. Binary mode keeps the bytes from being translated. */
    fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            int rgb[3];
            windowPixel(image, x, y, rgb);
            const uint8_t bytes[3] = {(uint8_t)rgb[0], (uint8_t)rgb[1], (uint8_t)rgb[2]};
            fwrite(bytes, 1, 3, file);
        }
    fclose(file);
}

/* The caller owns the result and still has to release oldSwapChain. Display and window may be null
   and zero if an old chain is given to take the window from. */
static orix_swap_chain createSwapChain(
    Display* display, Window window, uint32_t width, uint32_t height, orix_swap_chain oldSwapChain)
{
    orix_swap_chain_create_info info;
    /* Clears the fields not set below as well, among them the flags and the position, so no
       overlay is asked for. */
    memset(&info, 0, sizeof info);
    info.display = display;
    /* An X window is an integer id, carried in the pointer field as it is and not as an address. */
    info.window = (void*)window;
    info.window_system_name = "xlib";
    info.color_format = ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM;
    info.width = width;
    info.height = height;
    /* present counts on this number, both in its check and in its modulo. */
    info.buffer_count = 3;
    info.old_swap_chain = oldSwapChain;
    orix_swap_chain swapChain = orixCreateSwapChain(device, queue, &info);
    CHECK(swapChain != NULL);
    return swapChain;
}

/* Draws and presents frames, checking that the back buffers come in turn. */
static void present(Scene* scene, orix_swap_chain swapChain, uint32_t width, uint32_t height, int frames)
{
    /* Starts from whichever buffer is current, so it can follow any number of earlier presents.
       Four frames from index 0 draw into 0, 1, 2, 0 and leave 1 as the next. */
    uint32_t expected = orixGetCurrentBackBufferIndex(swapChain);
    CHECK(orixGetFramebufferCount(swapChain) == 3);
    for (int frame = 0; frame < frames; ++frame) {
        CHECK(orixGetCurrentBackBufferIndex(swapChain) == expected);
        orix_framebuffer backBuffer = orixGetCurrentBackBuffer(swapChain);
        CHECK(backBuffer != NULL);
        /* Returns only when the GPU is done, so the buffer is complete before the swap below. */
        drawFrame(scene, backBuffer, width, height);
        /* Each call for the current back buffer returns a reference. It is given back before the
           swap, so none is left over when the chain is replaced. */
        orixReleaseFramebuffer(backBuffer);
        CHECK(orixSwapBuffers(swapChain) == ORIX_OK);
        expected = (expected + 1) % 3;
    }
}

/* The window's pixels once they show the picture. Other programs' windows on the same display
   may cover it for a while: the window is raised and presented again, a few times at most. */
static XImage* shownPicture(
    Display* display, Window window, Scene* scene, orix_swap_chain swapChain, int width, int height)
{
    /* At most ten attempts, numbered 0 to 9, with a 100 ms pause after each failure but the last,
       so about 0.9 s of waiting. The number of presents varies, and callers must not assume a
       buffer index afterwards. */
    for (int attempt = 0;; ++attempt) {
        XRaiseWindow(display, window);
        present(scene, swapChain, (uint32_t)width, (uint32_t)height, 1);
        /* Waits until the server has handled the requests sent so far on this connection, so the
           image is not read ahead of the raise. */
        XSync(display, False);
        XImage* image = XGetImage(display, window, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
        CHECK(image != NULL);
        /* Only the last attempt reports the wrong pixel; earlier mismatches may just be another
           window in the way. */
        const int last = attempt == 9;
        /* The image now belongs to the caller, who destroys it. Failed attempts destroy their own
           below. */
        if (pictureIsRight(windowPixel, image, width, height, last))
            return image;
        CHECK(!last);
        XDestroyImage(image);
        struct timespec pause = {0, 100 * 1000 * 1000};
        nanosleep(&pause, NULL);
    }
}

/* Runs one window through three chains, each made from the one before. A chain is released only
   after its successor exists, because the successor's creation needs it, and the X window outlives
   them all. */
static int runWindow(const char* screenshotPath)
{
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "no X display\n");
        /* Nothing has been created yet at this point, so returning is enough; main still releases
           the queue and the device. */
        return skipped;
    }
    uint32_t width = 64, height = 64;
    /* In the bottom-right corner, away from the top-left one where other programs' windows open,
       with room for the largest size below: the server reads back only what lies on the screen. */
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    /* The largest size used is 120 x 96, so 128 and 104 leave 8 pixels to spare each way. A screen
       1920 wide gives x = 1792; one of 128 or less gives 0. */
    const int x = screenWidth > 128 ? screenWidth - 128 : 0;
    const int y = screenHeight > 104 ? screenHeight - 104 : 0;
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0, 0);
    XMapWindow(display, window);
    /* Makes the server handle the creation and mapping before the chain is made on the window. */
    XSync(display, False);

    Scene scene;
    createScene(&scene, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM);
    orix_swap_chain swapChain = createSwapChain(display, window, width, height, NULL);
    CHECK(orixGetCurrentBackBufferIndex(swapChain) == 0);
    present(&scene, swapChain, width, height, 4);
    /* Four presents over three buffers: 4 mod 3 = 1. */
    CHECK(orixGetCurrentBackBufferIndex(swapChain) == 1);
    XImage* image = shownPicture(display, window, &scene, swapChain, (int)width, (int)height);
    writeScreenshot(screenshotPath, image);
    XDestroyImage(image);

    /* A resized window gets a new chain that takes the window over from the old one. */
    width = 96;
    height = 80;
    XResizeWindow(display, window, width, height);
    /* The resize must have reached the server before a chain of the new size is made for the
       window. */
    XSync(display, False);
    orix_swap_chain resized = createSwapChain(display, window, width, height, swapChain);
    orixReleaseSwapChain(swapChain);
    /* Three frames take the new chain once through all its buffers. */
    present(&scene, resized, width, height, 3);
    image = shownPicture(display, window, &scene, resized, (int)width, (int)height);
    XDestroyImage(image);

    /* A chain made with the old one and no window of its own presents into the old one's window. */
    width = 120;
    height = 96;
    XResizeWindow(display, window, width, height);
    XSync(display, False);
    /* Only the old chain leads to the window here, so the picture check below proves that the
       window was passed on. */
    orix_swap_chain inheriting = createSwapChain(NULL, 0, width, height, resized);
    orixReleaseSwapChain(resized);
    present(&scene, inheriting, width, height, 3);
    image = shownPicture(display, window, &scene, inheriting, (int)width, (int)height);
    XDestroyImage(image);

    /* Lets all submitted work finish before the last chain and the scene are released. */
    CHECK(orixFinishDeviceExecution(device) == ORIX_OK);
    orixReleaseSwapChain(inheriting);
    destroyScene(&scene);
    /* After the chain that presents into it, and before the connection it belongs to is closed. */
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}

/* Opens the first platform's default device, runs one mode and returns its result. Besides the
   codes listed at the top, 2 means a missing or unknown argument. */
int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s offscreen | window <screenshot.ppm> | frames <count>\n", argv[0]);
        return 2;
    }
    uint32_t count = 0;
    /* There is room for one platform, and the check insists that exactly one is reported. */
    CHECK(orixGetPlatforms(1, &platform, &count) == ORIX_OK && count == 1);
    /* The third field is set by the mere presence of ORIX_DEBUG in the environment, whatever its
       value, even an empty one. */
    const orix_device_open_info openInfo = {NULL, NULL, getenv("ORIX_DEBUG") != NULL, 0, 0, 0};
    device = orixOpenDevice(platform, &openInfo);
    CHECK(device != NULL);
    queue = orixGetDefaultCommandQueue(device);

    /* Stays 2 if no branch below matches, which includes frames and window without their second
       argument. */
    int result = 2;
    if (strcmp(argv[1], "offscreen") == 0)
        result = runOffscreen(1);
    else if (strcmp(argv[1], "frames") == 0 && argc > 2)
        result = runOffscreen(atoi(argv[2]));
    else if (strcmp(argv[1], "window") == 0 && argc > 2)
        result = runWindow(argv[2]);

    /* Reached by every mode that returns, skipped runs included; a failed CHECK exits without
       coming here. */
    orixReleaseCommandQueue(queue);
    orixReleaseDevice(device);
    return result;
}
