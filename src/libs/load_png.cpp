// libpng, loaded at the first call of one of its functions: when a PNG is to be written. A run
// that saves none, the default one among them, starts without it and zlib. Only the functions
// that export_png.cpp calls are here; one more called there and not added here fails the link.
// Without the library no writer is made, and the save fails in one line.
#include <png.h>

#include "libs/shared_library.h"

namespace {
pc::SharedLibrary png{"libpng16.so.16"}; // the name a link with -lpng16 records
} // namespace

// The writer and its picture's description.
PC_FORWARD(png, png_create_write_struct, nullptr,
           (png_const_charp user_png_ver, png_voidp error_ptr, png_error_ptr error_fn,
            png_error_ptr warn_fn),
           (user_png_ver, error_ptr, error_fn, warn_fn))
PC_FORWARD(png, png_create_info_struct, nullptr, (png_const_structrp png_ptr), (png_ptr))
PC_FORWARD(png, png_destroy_write_struct, , (png_structpp png_ptr_ptr, png_infopp info_ptr_ptr),
           (png_ptr_ptr, info_ptr_ptr))
PC_FORWARD(png, png_set_longjmp_fn, nullptr,
           (png_structrp png_ptr, png_longjmp_ptr longjmp_fn, size_t jmp_buf_size),
           (png_ptr, longjmp_fn, jmp_buf_size))
PC_FORWARD(png, png_set_write_fn, ,
           (png_structrp png_ptr, png_voidp io_ptr, png_rw_ptr write_data_fn,
            png_flush_ptr output_flush_fn),
           (png_ptr, io_ptr, write_data_fn, output_flush_fn))
PC_FORWARD(png, png_get_io_ptr, nullptr, (png_const_structrp png_ptr), (png_ptr))
PC_FORWARD(png, png_set_IHDR, ,
           (png_const_structrp png_ptr, png_inforp info_ptr, png_uint_32 width, png_uint_32 height,
            int bit_depth, int color_type, int interlace_method, int compression_method,
            int filter_method),
           (png_ptr, info_ptr, width, height, bit_depth, color_type, interlace_method,
            compression_method, filter_method))
PC_FORWARD(png, png_set_PLTE, ,
           (png_structrp png_ptr, png_inforp info_ptr, png_const_colorp palette, int num_palette),
           (png_ptr, info_ptr, palette, num_palette))
PC_FORWARD(png, png_set_filter, , (png_structrp png_ptr, int method, int filters),
           (png_ptr, method, filters))
PC_FORWARD(png, png_set_compression_strategy, , (png_structrp png_ptr, int strategy),
           (png_ptr, strategy))
PC_FORWARD(png, png_set_text, ,
           (png_const_structrp png_ptr, png_inforp info_ptr, png_const_textp text_ptr,
            int num_text),
           (png_ptr, info_ptr, text_ptr, num_text))

// Writing it.
PC_FORWARD(png, png_write_info, , (png_structrp png_ptr, png_const_inforp info_ptr),
           (png_ptr, info_ptr))
PC_FORWARD(png, png_write_row, , (png_structrp png_ptr, png_const_bytep row), (png_ptr, row))
PC_FORWARD(png, png_write_end, , (png_structrp png_ptr, png_inforp info_ptr), (png_ptr, info_ptr))
